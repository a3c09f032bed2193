#include "game/forecourt/BenzinligeGelenAraba.h"

#include "engine/core/GameObject.h"
#include "engine/platform/KeyStore.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/PompayaBak.h"
#include "game/forecourt/PompayiCek.h"

namespace game {

namespace {
// The pump attendant keys, chosen by PompaciSayi 1..4. Nothing writes them, so they read 0
// and the player serves every car.
constexpr const char* kAttendantKeys[] = {"EmployeePompaci", "EmployeePompaci2", "EmployeePompaci3", "EmployeePompaci4"};
}  // namespace

void BenzinligeGelenAraba::onFirstFrame() {
    if (!WaypointFollower::takeAgent(*this, agent, WaypointFollower::kMissingAgentError)) {
        idle = true;
        return;
    }
    WaypointFollower::headFor(*agent, waypoints, currentWaypointIndex);
    audioSource = object().get<rs::AudioSource>();
}

void BenzinligeGelenAraba::onPhysicsStep() {
    if (idle || waypoints.empty() || hasReachedFinalWaypoint) return;
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
    // Wheels turn only before the arrival: on the attendant path the arrival step is entered
    // again at every step while the leaving behaviour drives (and turns the wheels).
    const bool beforeArrival = currentWaypointIndex < static_cast<int>(waypoints.size());
    if (beforeArrival && a->velocity().length() > 0.1f) RotateWheels();
}

void BenzinligeGelenAraba::MoveToNextWaypoint() {
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (WaypointFollower::advanceIncrementFirst(*a, waypoints, currentWaypointIndex)) arrive();
}

void BenzinligeGelenAraba::RotateWheels() {
    if (rs::NavAgent* a = agent.get()) spinWheels(wheelMeshes, *a, wheelRotationSpeed);
}

void BenzinligeGelenAraba::arrive() {
    const bool attendantKey = PompaciSayi >= 1 && PompaciSayi <= 4;
    if (!attendantKey || store().getInt(kAttendantKeys[PompaciSayi - 1], 0) == 0) {
        if (rs::GameObject* text = DurumTexti.get()) text->setActive(true);
        hasReachedFinalWaypoint = true;
        if (rs::NavAgent* a = agent.get()) a->setStopped(true);
        if (rs::AudioSource* engineSound = audioSource.get()) engineSound->setEnabled(false);
        if (PompayaBak* prompt = scriptPompa.get()) prompt->setEnabled(true);
        setEnabled(false);
        return;
    }
    // The attendant path: the car keeps driving its last leg and this step is entered again at
    // every physics step; the attendant's sequence starts only once.
    if (!isActionCompleted) {
        isActionCompleted = true;
        startRoutine(ExampleCoroutine());
    }
}

rs::Routine BenzinligeGelenAraba::ExampleCoroutine() {
    if (PompaciYuru* attendant = scriptPompaci.get()) attendant->shouldMove = true;
    else warnOnce("scriptPompaci", "BenzinligeGelenAraba: scriptPompaci is not set; no attendant walks out");
    co_await rs::waitSeconds(kAttendantServeSeconds);

    if (rs::GameObject* hangUp = PompayiCekGameobject.get()) hangUp->setActive(true);
    else warnOnce("PompayiCekGameobject", "BenzinligeGelenAraba: PompayiCekGameobject is not set");
    if (PompayiCek* hangUpPrompt = PompayiCekScript.get()) hangUpPrompt->PompayiCek2();
    else warnOnce("PompayiCekScript", "BenzinligeGelenAraba: PompayiCekScript is not set; the car is never paid");
}

}  // namespace game
