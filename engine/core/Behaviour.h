// Behaviour: a component with the engine's lifecycle steps.
//   onCreate       creation step: once, when the object is first active in the hierarchy, enabled
//                  or not. At a scene load every creation step runs before any first-frame step.
//   onFirstFrame   once, before the first per-frame step, the first time it is live.
//   onFrame        each frame;   onLateFrame  after every per-frame step and routine of the frame.
//   onPhysicsStep  each fixed physics step (0.02 s of scaled time), before the physics world moves.
//   onTrigger*     a collider entered, stayed in (each physics step) or left a trigger zone of this
//                  object, or this object's collider did so with another's zone; delivered after
//                  the physics step, to live behaviours only.
//   onEnable / onDisable when the live state changes; onRemove once when the object is removed.
// A behaviour joins a step list only if its class overrides that step (see stepMaskOf).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace rs {

class Collider;
class KeyStore;
class Random;
struct Time;

namespace Step {
enum : unsigned { Frame = 1, LateFrame = 2, PhysicsStep = 4, FirstFrame = 8, Trigger = 16 };
}

class Behaviour : public Component {
public:
    virtual void onCreate() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerLeave(Collider&) {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onRemove() {}

    // Starts a routine owned by this behaviour: it runs now up to its first wait.
    void startRoutine(Routine routine);
    // Ends every routine this behaviour started.
    void stopAllRoutines();

    bool hasStarted() const { return started_; }
    unsigned stepMask() const { return stepMask_; }

    // Shortcuts into the engine context.
    const Time& time() const;
    Random& random() const;
    KeyStore& store() const;

    // Writes a log line once per behaviour and key (for missing links and components that
    // would otherwise repeat every frame).
    void warnOnce(std::string_view key, std::string_view message);
    void errorOnce(std::string_view key, std::string_view message);

protected:
    void componentCreated() final;
    void componentLive(bool live) final;
    void componentRemoved() final;

private:
    friend class World;
    friend class GameObject;
    unsigned stepMask_ = 0;
    bool started_ = false;
    bool startQueued_ = false;
    std::vector<std::size_t> loggedKeys_;  // hashes of warnOnce/errorOnce keys already written
};

// Which steps a behaviour class overrides, found at compile time from its member types.
template <class T>
constexpr unsigned stepMaskOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>) m |= Step::Frame;
    if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Behaviour::*)()>) m |= Step::LateFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>) m |= Step::PhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::onFirstFrame), void (Behaviour::*)()>) m |= Step::FirstFrame;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Behaviour::*)(Collider&)>) m |= Step::Trigger;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), void (Behaviour::*)(Collider&)>) m |= Step::Trigger;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerLeave), void (Behaviour::*)(Collider&)>) m |= Step::Trigger;
    return m;
}

}  // namespace rs
