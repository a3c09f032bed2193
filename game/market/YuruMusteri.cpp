// A customer's walk in, its arrival at the till, attending and the turn to the target.
#include "game/market/YuruMusteri.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyStore.h"
#include "game/common/LookAtPrompt.h"
#include "game/common/WaypointFollower.h"
#include "game/market/MarketWalkers.h"
#include "game/market/MusteriBak.h"
#include "game/market/MusteriUrun.h"

namespace game {

// Walks a customer along the entry waypoints and decides at the last one who serves it. Physics
// steps advance the route until MoveToNextWaypoint finds no further point and calls arriveAtTill.
// There the saved cashier key picks between immediate service and waiting for the player. In the
// second case IlgilenMusteri later takes down the prompt and status text, opens the panel and
// starts the turn.
void YuruMusteri::onFirstFrame() {
    rs::GameObject& self = object();
    agent = self.get<rs::NavAgent>();
    animator = self.get<rs::Animator>();
    YurumeSes = self.get<rs::AudioSource>();
    MusteriScript = self.get<MusteriBak>();
    if (!agent || !animator) {
        rs::log::error(kWalkerMissingAgentError);
        // Needed for a customer with an agent but no Animator, which would otherwise still go
        // through the physics steps.
        idle = true;
        return;
    }
    if (waypoints.empty()) return;
    WaypointFollower::headFor(*agent, waypoints, 0);
    animator->setBool(kWalkingFlag, true);
}

void YuruMusteri::onPhysicsStep() {
    if (idle || waypoints.empty()) return;
    if (WaypointFollower::dueToAdvance(agent.get())) MoveToNextWaypoint();
}

void YuruMusteri::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    // A true result means that no waypoint follows the one just reached. The index is handed over
    // for the helper to advance; nothing else in this class changes it.
    if (WaypointFollower::advanceTestFirst(*a, waypoints, currentWaypointIndex)) arriveAtTill();
}

void YuruMusteri::arriveAtTill() {
    if (rs::Animator* anim = animator.get()) anim->setBool(kWalkingFlag, false);
    // The agent stays stopped until YuruMusteriGeri::AgentFalse releases it, since the walk out
    // uses the same agent.
    if (rs::NavAgent* a = agent.get()) a->setStopped(true);

    if (store().getInt(kTutorialYayaKey, 0) == 0) {
        // The marker's object waits switched off, so its ring neither shows nor can be walked
        // over before the first customer needs it; it comes on with the marker.
        if (rs::OffScreenMarker* marker = TutorialTarget.get()) {
            marker->setEnabled(true);
            marker->object().setActive(true);
        } else
            warnOnce("TutorialTarget", "YuruMusteri: TutorialTarget yok, rehber işareti açılamadı");
        // Written outside the marker check, so a missing marker also uses up the one showing per
        // saved game.
        store().setInt(kTutorialYayaKey, 1);
    }

    if (rs::GameObject* look = lookAtTarget.get()) {
        const rs::Vec3 towards = look->position() - object().position();
        // A vector this short (under 0.0001 long) gives no usable direction, so the customer keeps
        // its rotation. The height difference stays in here, whereas TurnToTarget drops it.
        if (towards.lengthSquared() > 1e-8f) object().setRotation(rs::Quat::lookRotation(towards));
    }

    // The cashier branch returns before the prompt is armed and the status text shown, so the
    // player is not asked to attend a customer already being served.
    if (store().getInt(kCashierKey, 0) != 0) {
        if (::game::MusteriUrun* service = casierScript.get())
            service->CasierUrunVer();
        else
            warnOnce("casierScript", "YuruMusteri: casierScript yok, kasiyer müşteriye bakamıyor");
        if (rs::AudioSource* steps = YurumeSes.get()) steps->mute = false;
        return;
    }

    if (rs::AudioSource* steps = YurumeSes.get()) steps->mute = true;
    if (MusteriBak* prompt = MusteriScript.get())
        prompt->scriptAktif = true;
    else
        warnOnce("MusteriScript", "YuruMusteri: MusteriBak yok, müşteriye bakılamıyor");
    if (rs::GameObject* status = StatusText.get())
        status->setActive(true);
    else
        warnOnce("StatusText", "YuruMusteri: StatusText yok");
}

void YuruMusteri::IlgilenMusteri() {
    MusteriBak* prompt = MusteriScript.get();
    // Hidden here because MusteriBak does nothing once disarmed, so a visible prompt would
    // otherwise stay on screen.
    if (prompt)
        LookAtPrompt::hide(prompt->uiCanvas);
    else
        warnOnce("MusteriScript", "YuruMusteri: MusteriBak yok, müşteriye bakılamıyor");
    if (rs::GameObject* panel = MusteriUrun.get())
        panel->setActive(true);
    else
        warnOnce("MusteriUrun", "YuruMusteri: MusteriUrun paneli yok");
    if (prompt) prompt->scriptAktif = false;
    if (rs::GameObject* status = StatusText.get()) status->setActive(false);
    startRoutine(TurnToTarget());
}

rs::Routine YuruMusteri::TurnToTarget() {
    rs::GameObject* faced = target.get();
    if (!faced) {
        warnOnce("target", "YuruMusteri: target yok, müşteri dönemiyor");
        co_return;
    }
    rs::Vec3 towards = faced->position() - object().position();
    // Dropping the height keeps the customer upright: an offset of (3, 2, 4) becomes (3, 0, 4).
    towards.y = 0;
    if (towards.lengthSquared() < 1e-8f) co_return;  // standing on it: no direction to face
    const rs::Quat look = rs::Quat::lookRotation(towards);
    float t = 0;
    while (t < 1) {
        // The fraction applies to the current rotation, not the starting one, so the turn closes
        // in faster than t grows. At turnSpeed 5 and 0.05 s frames, t is about 0, 0.25, 0.5 and
        // 0.75, leaving 1, 0.75, 0.375 and about 0.09 of the angle. The loop ends only if
        // turnSpeed is above zero.
        object().setRotation(rs::Quat::slerp(object().rotation(), look, t));
        t += time().deltaTime * turnSpeed;
        co_await rs::nextFrame();
    }
    // The loop stops before slerping with t at 1, so this closes the remaining angle exactly.
    object().setRotation(look);
}

}  // namespace game
