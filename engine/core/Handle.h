// Generation-checked links to scene objects and their components.
// A link never dangles: once its object is removed (or its world is gone) it reads as empty.
// Links are what behaviour fields hold; raw pointers are only for use inside one step.
#pragma once

#include <cstdint>

namespace rs {

class World;
class GameObject;
class Component;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a link is naturally made from an object

    // The object, or nullptr once it has been removed.
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_; }
    bool isSet() const { return world_ != nullptr; }  // set at all, even if removed since
    void reset() { *this = ObjectRef(); }

private:
    friend class World;
    World* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Type-erased component link, the form the scene loader and copier work with.
struct LinkBase {
    ObjectRef object;
    Component* component = nullptr;

    Component* getBase() const { return object.get() ? component : nullptr; }
    void setBase(Component* c);
    bool isSet() const { return object.isSet(); }
};

// Link to a component of type T on some object.
template <class T>
struct Link : LinkBase {
    Link() = default;
    Link(T* c) { setBase(c); }  // NOLINT
    Link& operator=(T* c) {
        setBase(c);
        return *this;
    }
    T* get() const { return static_cast<T*>(getBase()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace rs
