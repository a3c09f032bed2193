// Scene objects: name, tag, stable id, active flag, transform, parent and children, components.
// Objects are created and removed only through their World; removal takes effect at the end of
// the frame. Local transform values are stored; world values are derived through the parents.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs {

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    ObjectRef ref() const { return ObjectRef(this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    // The scene file's stable id (empty for objects made in code); copies get "<id>#<n>".
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    // Inactive objects the scene keeps only to be copied; their copies are not templates.
    bool isTemplate() const { return template_; }
    void setTemplate(bool t) { template_ = t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isBeingRemoved() const { return removing_; }
    void remove();

    // Hierarchy. setParent(nullptr) makes it a root. With keepWorldPose the world position,
    // rotation and (approximately, for non-uniform parents) scale stay as they were.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent, bool keepWorldPose = true);
    GameObject* findChild(const std::string& name) const;
    // "/"-separated names below this object; finds switched-off objects too.
    GameObject* findPath(const std::string& path) const;
    std::string path() const;  // names from the root, "/"-separated

    // Transform. Positions in metres; rotations as quaternions (Euler helpers in degrees).
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        poseChanged();
    }
    void setLocalRotation(Quat q) {
        q = q.normalized();
        if (q == localRotation_) return;
        localRotation_ = q;
        poseChanged();
    }
    void setLocalScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        poseChanged();
    }
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    // Turns the object about one of its own local axes by `degrees`.
    void rotateLocal(Vec3 localAxis, float degrees);
    // Kept from the last call while neither this object's transform or parent nor an
    // ancestor's has changed since.
    Mat4 localToWorld() const;
    // Grows whenever this object's world pose or scale may have changed: the newest change to
    // the local transform or the parent of this object or of any ancestor. Modules that place
    // something from an object compare it with the stamp they last placed it at.
    std::uint64_t poseStamp() const {
        std::uint64_t s = poseStamp_;
        for (const GameObject* p = parent_; p; p = p->parent_) s = std::max(s, p->poseStamp_);
        return s;
    }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return localToWorld().inverse().transformPoint(world); }

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // The first component of this object or its descendants (depth first), switched off or not.
    template <class T>
    T* getInChildren() const {
        if (T* t = get<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->getInChildren<T>()) return t;
        return nullptr;
    }
    Component* getByTypeName(const std::string& typeName) const;

    // Adds a component. If the object is already active in the hierarchy, its creation step
    // and (when enabled) its live hooks run now.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned), stepMaskFor(&ref));
        return ref;
    }
    void attach(std::unique_ptr<Component> component, unsigned stepMask);

private:
    friend class World;
    friend class ObjectRef;
    explicit GameObject(World& world) : world_(&world) {}
    static std::uint64_t nextPoseStamp() {
        static std::uint64_t stamps = 0;
        return ++stamps;
    }
    void poseChanged() { poseStamp_ = nextPoseStamp(); }
    template <class T>
    static unsigned stepMaskFor(T*);

    World* world_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    std::string name_, tag_, id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool removing_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t poseStamp_ = nextPoseStamp();
    mutable std::uint64_t matrixStamp_ = 0, rotationStamp_ = 0;  // poseStamp() the caches were made at
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rs

#include "engine/core/Behaviour.h"

namespace rs {
template <class T>
unsigned GameObject::stepMaskFor(T*) {
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return stepMaskOf<T>();
    else
        return 0;
}
}  // namespace rs
