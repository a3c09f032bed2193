// MarketKapiCollider: the market's automatic sliding double door. A trigger zone on the door's
// own object counts the let-through walkers inside it (tags "Player", "Yaya", "Hirsiz", "Dog");
// the first one in slides both leaves open, the last one out slides them shut. Each leaf has
// its own sound, played at each opening and closing and again whenever it stops while the leaf
// still moves. The door only moves its two leaf objects; it blocks nothing.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class MarketKapiCollider : public rs::Behaviour {
    RS_COMPONENT(MarketKapiCollider)
public:
    rs::ObjectRef door1;  // first leaf, slides towards +x to open
    rs::ObjectRef door2;  // second leaf, slides towards -x to open
    rs::Link<rs::AudioSource> door1AudioSource;
    rs::Link<rs::AudioSource> door2AudioSource;
    float speed = 2;  // metres per second, both leaves

    // The leaves' local positions in their parent's space (the door's leaf frame): open and shut
    // differ only in x.
    static constexpr rs::Vec3 kDoor1Open{4.676f, -25.57294f, -6.517f};
    static constexpr rs::Vec3 kDoor2Open{2.186f, -25.57294f, -6.53f};
    static constexpr rs::Vec3 kDoor1Shut{3.468f, -25.57294f, -6.517f};
    static constexpr rs::Vec3 kDoor2Shut{3.436f, -25.57294f, -6.53f};
    // A leaf closer than this (squared) to its target is at rest.
    static constexpr float kAtRestSquared = 9.9999994e-11f;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(rs::Collider& other) override;
    void onTriggerLeave(rs::Collider& other) override;

    // True for exactly "Player", "Yaya", "Hirsiz" and "Dog".
    static bool IsValidTag(const std::string& tag);
    // One frame's slide of `leaf` towards `target`, restarting `sound` if it has stopped.
    void MoveDoor(const rs::ObjectRef& leaf, rs::Vec3 target, const rs::Link<rs::AudioSource>& sound);

    int inside() const { return insideTriggerCount; }
    bool opening() const { return door1TargetPosition == door1OpenPosition; }

private:
    void setTargets(rs::Vec3 first, rs::Vec3 second);
    void playBoth();

    rs::Vec3 door1OpenPosition = kDoor1Open;
    rs::Vec3 door2OpenPosition = kDoor2Open;
    rs::Vec3 door1ClosePosition = kDoor1Shut;
    rs::Vec3 door2ClosePosition = kDoor2Shut;
    rs::Vec3 door1TargetPosition{};
    rs::Vec3 door2TargetPosition{};
    int insideTriggerCount = 0;
};

}  // namespace game
