// The thief's arrival, walk, theft with its loss display, and capture.
#include "game/incidents/Hirsiz.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/KeyStore.h"
#include "game/common/LookAtPrompt.h"
#include "game/common/MoneyLabels.h"
#include "game/common/WaypointFollower.h"
#include "game/incidents/HirsizSpawner.h"

namespace game {

namespace {
void setActive(const rs::ObjectRef& o, bool on) {
    if (rs::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

int Hirsiz::stolenShare(int balance) {
    // The share is the float product, as the game has always computed it: above 3,495,272 it
    // can come out one coin more than the exact 15 %.
    const float product = static_cast<float>(balance) * kShareStolen;
    return static_cast<int>(std::floor(product));
}

void Hirsiz::onFirstFrame() {
    kamera = rs::Camera::main(world());
    LookAtPrompt::hide(uiCanvas);
    agent = object().get<rs::NavAgent>();
    if (!agent) {
        idle = true;  // a thief without an agent stays quiet: no alarm, no walk, no theft
        return;
    }
    WaypointFollower::headFor(*agent, waypoints, 0);
    if (rs::AudioSource* alarm = HirsizAlarm.get()) alarm->play();
    startRoutine(HirsizGeliyo());
}

rs::Routine Hirsiz::HirsizGeliyo() {
    setActive(indisciator, false);
    setActive(HirsizAlert, true);
    setActive(WaitingText, false);
    co_await rs::waitSeconds(1.0f);
    setActive(indisciator, true);
    setActive(WaitingText, true);
}

void Hirsiz::onFrame() {
    if (genelOk) return;
    LookAtPrompt::step(kamera, obje, uiCanvas, etkilesimMesafesi, objeyeBakiyor);
}

void Hirsiz::onPhysicsStep() {
    if (idle || waypoints.empty()) return;
    rs::NavAgent* a = agent.get();
    if (a && WaypointFollower::reachedCurrent(*a)) MoveToNextWaypoint();
}

void Hirsiz::MoveToNextWaypoint() {
    if (hasStolen) return;
    rs::NavAgent* a = agent.get();
    if (!a) return;
    if (WaypointFollower::advanceIncrementFirst(*a, waypoints, currentWaypointIndex)) steal();
}

void Hirsiz::steal() {
    hasStolen = true;
    mevcutPara = store().getInt(kMoneyKey, 0);
    moneyToSteal = stolenShare(mevcutPara);
    remainingMoney = mevcutPara - moneyToSteal;
    store().setInt(kMoneyKey, remainingMoney);
    MoneyLabelRefresh(remainingMoney, {&paraText, &paraText2});
    if (rs::AudioSource* alarm = HirsizAlarm.get()) alarm->stop();
    startRoutine(ParaCalindi());
}

rs::Routine Hirsiz::ParaCalindi() {
    setActive(HirsizAlert, false);
    setActive(CalinanPara, true);
    if (rs::Label* text = CalinanParaText.get()) text->text = "-$ " + std::to_string(moneyToSteal);
    co_await rs::waitSeconds(kLossShownSeconds);
    setActive(CalinanPara, false);
    rearmSpawner();
    object().remove();
}

void Hirsiz::HirsizYakala() {
    if (isCaught) return;
    isCaught = true;
    if (rs::NavAgent* held = hirsizNavMesh.get()) held->speed = 0;
    if (rs::AudioSource* punch = punchSound.get()) punch->play();
    setActive(HirsizAlert, false);
    if (rs::ParticleEffect* burst = partikulSistemi.get()) burst->play();
    startRoutine(HirsizYakalaOK());
    if (rs::AudioSource* alarm = HirsizAlarm.get()) alarm->stop();
}

rs::Routine Hirsiz::HirsizYakalaOK() {
    setActive(HirsizYakalandi, true);
    co_await rs::waitSeconds(kCaughtShownSeconds);
    setActive(HirsizYakalandi, false);
    // Caught during the loss display: that display never reaches its own last step, so its
    // panel goes here rather than staying on screen after he is gone.
    if (hasStolen) setActive(CalinanPara, false);
    rearmSpawner();
    object().remove();
}

void Hirsiz::rearmSpawner() {
    if (HirsizSpawner* spawner = script.get()) spawner->canSpawn = true;
    else warnOnce("script", "Hirsiz: script (HirsizSpawner) yok, yeni hırsız gelmeyecek");
}

}  // namespace game
