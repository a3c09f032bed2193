// The sliding door: the walker count of its zone and the leaves' slide towards their targets.
#include "game/market/MarketKapiCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

// Counts the tagged walkers in the trigger zone and slides two leaves towards targets that depend
// on the count. The trigger callbacks change the targets only when the count leaves or returns to
// zero, and onFrame then moves the leaves step by step, so a door reversed half way heads back
// from where it is. Enter and leave must apply the same tag test, or the count would drift.
bool MarketKapiCollider::IsValidTag(const std::string& tag) {
    return tag == "Player" || tag == "Yaya" || tag == "Hirsiz" || tag == "Dog";
}

// The targets start as zero vectors; without this the leaves would slide to their parent's origin.
void MarketKapiCollider::onFirstFrame() { setTargets(door1ClosePosition, door2ClosePosition); }

void MarketKapiCollider::onFrame() {
    MoveDoor(door1, door1TargetPosition, door1AudioSource);
    MoveDoor(door2, door2TargetPosition, door2AudioSource);
}

void MarketKapiCollider::MoveDoor(const rs::ObjectRef& leaf, rs::Vec3 target, const rs::Link<rs::AudioSource>& sound) {
    rs::GameObject* l = leaf.get();
    if (!l) {
        // Comparing addresses works because onFrame passes the members themselves by reference; a
        // copy would be reported as door2.
        warnOnce(&leaf == &door1 ? "door1" : "door2", "MarketKapiCollider: kapı kanadı yok");
        return;
    }
    const rs::Vec3 from = l->localPosition();
    const rs::Vec3 gap = target - from;
    const float squared = gap.lengthSquared();
    // Stopping here also keeps d below from being zero and the sound from restarting on a leaf at
    // rest.
    if (squared < kAtRestSquared) return;
    const float step = speed * time().deltaTime;
    const float d = std::sqrt(squared);
    // At speed 2 and a 0.1 s frame the step is 0.2: a gap of 1.2 shrinks by a sixth, while a gap
    // of 0.15 lands exactly on the target instead of overshooting.
    l->setLocalPosition(d <= step ? target : from + gap * (step / d));
    rs::AudioSource* s = sound.get();
    if (!s)
        warnOnce(&sound == &door1AudioSource ? "door1AudioSource" : "door2AudioSource", "MarketKapiCollider: kapı sesi yok");
    else if (!s->isPlaying())
        s->play();
}

void MarketKapiCollider::onTriggerEnter(rs::Collider& other) {
    if (!IsValidTag(other.object().tag())) return;
    if (insideTriggerCount == 0) {
        playBoth();
        setTargets(door1OpenPosition, door2OpenPosition);
    }
    ++insideTriggerCount;
}

void MarketKapiCollider::onTriggerLeave(rs::Collider& other) {
    if (!IsValidTag(other.object().tag())) return;
    --insideTriggerCount;
    // With two walkers inside, the first to leave brings the count to 1 and the door stays open;
    // the second brings it to 0.
    if (insideTriggerCount == 0) {
        playBoth();
        setTargets(door1ClosePosition, door2ClosePosition);
    }
}

void MarketKapiCollider::setTargets(rs::Vec3 first, rs::Vec3 second) {
    door1TargetPosition = first;
    door2TargetPosition = second;
}

void MarketKapiCollider::playBoth() {
    for (const auto* sound : {&door1AudioSource, &door2AudioSource})
        if (rs::AudioSource* s = sound->get()) s->play();
}

}  // namespace game
