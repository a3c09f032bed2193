// Component: anything attached to a scene object (colliders, agents, labels, behaviours).
// A component is owned by its object and lives exactly as long as it. It is "live" while it is
// enabled and its object is active in the hierarchy; engine components use the live hooks to
// join or leave their module (a collider leaves the physics world while not live).
#pragma once

#include <string>

namespace rs {

class Behaviour;
class GameObject;
class World;
struct Engine;

// Gives a component class its registry name. Put it first in the class body.
#define RS_COMPONENT(ClassName)                                           \
public:                                                                   \
    static constexpr const char* kTypeName = #ClassName;                  \
    const char* typeName() const override { return kTypeName; }           \
                                                                          \
private:

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* typeName() const = 0;

    GameObject& object() const { return *object_; }
    World& world() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    // Switching a component off and on; behaviours get onDisable/onEnable for it.
    void setEnabled(bool enabled);
    // Enabled, and on an object that is active in the hierarchy.
    bool isLive() const { return live_; }
    // The creation step has run (the object was active in the hierarchy at least once).
    bool isCreated() const { return created_; }

protected:
    // Engine hooks: once when the object is first active in the hierarchy, and whenever the
    // live state changes. Called by the world, never directly.
    virtual void componentCreated() {}
    virtual void componentLive(bool live) {}
    // Called once when the object is removed (after it stops being live).
    virtual void componentRemoved() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    Behaviour* behaviour_ = nullptr;  // this component as a behaviour, found once when attached
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
};

}  // namespace rs
