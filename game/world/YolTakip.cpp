// The one-way follower's heading and turning steps.
#include "game/world/YolTakip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

namespace {
// Gives the size as an int, so it compares with the int index without mixing signed and unsigned.
int countOf(const std::vector<rs::ObjectRef>& v) { return static_cast<int>(v.size()); }
}  // namespace

void YolTakip::onFirstFrame() {
    agent = object().get<rs::NavAgent>();
    HedefeGit();
}

void YolTakip::HedefeGit() {
    rs::NavAgent* a = agent.get();
    if (!a || hedefNoktaIndex >= countOf(hedefNoktalari)) return;
    if (rs::GameObject* p = linked(*this, hedefNoktalari[static_cast<std::size_t>(hedefNoktaIndex)], "hedefNoktalari"))
        a->setDestination(p->position());
    // Moves on even when the link was empty, so a missing point is passed over. While the agent
    // walks to point 0 the index is already 1.
    ++hedefNoktaIndex;
}

void YolTakip::onFrame() {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    // The pending check comes first because the remaining distance still belongs to the previous
    // point until the new path is ready.
    if (!a->pathPending() && a->remainingDistanceBelow(kReachedDistance) && hedefNoktaIndex < countOf(hedefNoktalari))
        HedefeGit();
    Dondur();
}

void YolTakip::Dondur() {
    // On the last leg the index equals the count, for example 3 of 3, so this step no longer turns
    // the object.
    if (hedefNoktaIndex >= countOf(hedefNoktalari)) return;
    rs::GameObject* next = linked(*this, hedefNoktalari[static_cast<std::size_t>(hedefNoktaIndex)], "hedefNoktalari");
    if (!next) return;
    rs::GameObject& o = object();
    const rs::Vec3 toward = next->position() - o.position();
    // A squared length under 1e-10 is less than 0.00001 m, too short to give a direction.
    if (toward.lengthSquared() < 1e-10f) return;
    // At a 0.02 s frame the fraction is 5 x 0.02 = 0.1, a tenth of the remaining turn, so the
    // turning slows as it closes in.
    o.setRotation(rs::Quat::slerp(o.rotation(), rs::Quat::lookRotation(toward), donmeHizi * time().deltaTime));
}

}  // namespace game
