// The pet dog's wandering, sprints, following, commands and needs.
#include "game/pet/KopekHareket.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"

namespace game {

namespace {

// Tested in onFrame to end a walk, so the dog need not reach the waypoint exactly.
constexpr float kArrivedDistance = 0.5f;  // a remaining path shorter than this counts as arrived
constexpr float kMovingSpeed = 0.1f;      // slower than this the dog counts as standing

// Keeps a need within 0 to 100, so 104 becomes 100 and -3 becomes 0. A value that is not a number
// passes through unchanged, which is why LoadStats filters it out.
float clampNeed(float v) { return std::clamp(v, 0.0f, 100.0f); }

}  // namespace

void formatPercent(float value, std::string& out) {
    // Large enough for any finite float: up to 39 digits, a sign, the percent sign and the
    // terminator. Rounding happens before printing, so halves go away from zero and 2.5 shows
    // "3%".
    char buf[48];
    // Adding 0 turns a rounded -0 into 0, so -0.4 shows "0%" and not "-0%".
    std::snprintf(buf, sizeof buf, "%.0f%%", std::round(value) + 0.0);
    out.assign(buf);
}

rs::Color needColor(float value) {
    // Blends from red to green: 0 gives (1, 0, 0), 50 gives (0.5, 0.5, 0) and 100 gives (0, 1, 0).
    // The clamp keeps the colour in range for other input.
    const float t = std::clamp(value / 100.0f, 0.0f, 1.0f);
    return {1 - t, t, 0, 1};
}

// ---- small guarded helpers -------------------------------------------------------------------

rs::NavAgent* KopekHareket::navAgent() {
    rs::NavAgent* a = agent.get();
    // Runs several times a frame, so a missing agent is reported once and callers skip their step
    // on null.
    if (!a) warnOnce("agent", "KopekHareket: kopegin objesinde NavAgent yok");
    return a;
}

void KopekHareket::setFlag(const char* name, bool value) {
    if (rs::Animator* a = animator.get()) a->setBool(name, value);
    else warnOnce("animator", "KopekHareket: kopegin objesinde Animator yok");
}

void KopekHareket::setStopped(bool stopped) {
    if (rs::NavAgent* a = navAgent()) a->setStopped(stopped);
}

void KopekHareket::setSpeed(float speed) {
    if (rs::NavAgent* a = navAgent()) a->speed = speed;
}

void KopekHareket::playHeart() {
    rs::Animation* heart = KopekHearthAnim.get();
    if (!heart) {
        warnOnce("KopekHearthAnim", "KopekHareket: KopekHearthAnim is not linked");
        return;
    }
    // Ends a heart still playing from an earlier press before the clip is started again.
    heart->stop();
    heart->play(kHeartClip);
}

void KopekHareket::refreshMoney() { MoneyLabelRefresh(store().getInt(kMoneyKey, 0), {&paraText, &paraText2}); }

// ---- lifecycle -------------------------------------------------------------------------------

void KopekHareket::onFirstFrame() {
    // The agent and the animator must be looked up first: setSpeed and MoveToNextWaypoint below
    // work through them.
    agent = object().get<rs::NavAgent>();
    animator = object().get<rs::Animator>();
    setSpeed(kWalkSpeed);
    mainCamera = rs::Camera::main(world());
    if (rs::GameObject* canvas = uiCanvas.get()) canvas->setActive(false);
    MoveToNextWaypoint();
    // Must precede UpdateUI, or the labels would show the default needs instead of the saved ones.
    LoadStats();
    UpdateUI();
}

void KopekHareket::onFrame() {
    // A positive stopDuration means a pause is running. Otherwise arrival ends a sprint and begins
    // a new pause; pathPending is tested first, so the distance is only asked for once a path is
    // there.
    if (stopDuration > 0) {
        HandleStop();
    } else if (rs::NavAgent* a = navAgent(); a && !a->pathPending() && a->remainingDistanceBelow(kArrivedDistance)) {
        ResetRunningState();
        SetRandomStop();
    }
    HandleRunning();
    UpdateAnimationState();
    CheckIfLookingAtDog();
    if (shouldTurn) TurnTowardsPlayer();
    // Placed after the wandering and animation steps, so while following, its stop state, speed
    // and flags are the ones that stand at the end of the frame.
    if (isFollowingPlayer) FollowPlayer();
    DecreaseHungerAndThirst();
    UpdateUI();
}

void KopekHareket::onRemove() {
    // A dog whose first frame never came has not loaded the saved needs; saving its defaults
    // would overwrite them with 100 each, so it leaves them alone.
    if (hasStarted()) SaveStats();
}

// ---- wandering -------------------------------------------------------------------------------

void KopekHareket::MoveToNextWaypoint() {
    if (waypoints.empty()) return;
    // The upper bound is left out of the draw: three waypoints give 0, 1 or 2. The same waypoint
    // can come up twice in a row.
    const int i = random().range(0, static_cast<int>(waypoints.size()));
    rs::GameObject* target = waypoints[static_cast<std::size_t>(i)].get();
    if (!target) {
        warnOnce("waypoints", "KopekHareket: waypoints listesinde bos bir eleman var");
        // The agent keeps its former destination; another draw follows at the end of the next
        // pause.
        return;
    }
    if (rs::NavAgent* a = navAgent()) a->setDestination(target->position());
}

void KopekHareket::HandleStop() {
    stopTimer += time().deltaTime;
    // With a pause of 3 seconds and frames of 0.5 the sixth frame ends it. Setting stopDuration to
    // 0 is what returns onFrame to its arrival test.
    if (stopTimer >= stopDuration) {
        stopDuration = 0;
        stopTimer = 0;
        setStopped(false);
        MoveToNextWaypoint();
    }
}

void KopekHareket::SetRandomStop() {
    // The lower bound of 2 also matters to onFrame, which takes 0 to mean that no pause is
    // running.
    stopDuration = random().range(2.0f, 5.0f);
    stopTimer = 0;
    setStopped(true);
}

void KopekHareket::HandleRunning() {
    // The timer also runs during pauses and sprints, so an overdue draw happens on the first frame
    // the dog is free to move.
    runningTimer += time().deltaTime;
    rs::NavAgent* a = navAgent();
    if (runningTimer >= runningInterval && !isRunning && a && !a->isStopped()) {
        // Reset whether or not the draw succeeds, which limits it to one try per interval. With a
        // runningChance of 0.25 about one try in four starts a sprint.
        runningTimer = 0;
        if (random().range(0.0f, 1.0f) < runningChance) StartRunning();
    }
}

void KopekHareket::StartRunning() {
    isRunning = true;
    setSpeed(random().range(kSprintMin, kSprintMax));
    setFlag("IsRunning", true);
}

void KopekHareket::ResetRunningState() {
    // Lets onFrame call this at every arrival without touching the speed or flag of a dog that is
    // not sprinting.
    if (!isRunning) return;
    isRunning = false;
    setFlag("IsRunning", false);
    setSpeed(kWalkSpeed);
}

void KopekHareket::UpdateAnimationState() {
    rs::NavAgent* a = navAgent();
    const float speed = a ? a->velocity().length() : 0.0f;
    // A sprint suppresses the walking flag, so the two are not set together here. A missing agent
    // counts as speed 0.
    setFlag("IsWalking", speed > kMovingSpeed && !isRunning);
    // Ends a sprint when the dog has come to a halt without the arrival test noticing, for example
    // when a command stopped it.
    if (isRunning && (a ? a->velocity().length() : 0.0f) < kMovingSpeed) ResetRunningState();
}

// ---- looking and turning ---------------------------------------------------------------------

void KopekHareket::CheckIfLookingAtDog() {
    rs::Camera* cam = mainCamera.get();
    if (!cam) {
        warnOnce("mainCamera", "KopekHareket: sahnede ana kamera yok");
        return;
    }
    // Stays false without a physics system or a hit, so the canvas is hidden in those cases as
    // well.
    bool onDog = false;
    if (const auto* physics = world().system<rs::PhysicsWorld>()) {
        const rs::GameObject& eye = cam->object();
        auto hit = physics->raycast(eye.position(), eye.forward(), interactionDistance);
        // The hit must be this very object: something standing between the camera and the dog
        // hides the canvas, as does a distance beyond interactionDistance.
        onDog = hit && hit->object == &object();
    }
    if (rs::GameObject* canvas = uiCanvas.get()) canvas->setActive(onDog);
    else warnOnce("uiCanvas", "KopekHareket: uiCanvas is not linked");
}

void KopekHareket::TurnTowardsPlayer() {
    rs::Camera* cam = mainCamera.get();
    if (!cam) {
        warnOnce("mainCamera", "KopekHareket: sahnede ana kamera yok");
        return;
    }
    const rs::Vec3 from = object().position(), to = cam->object().position();
    // The height difference is dropped, so the dog turns on the level and does not tilt up towards
    // the camera.
    const rs::Vec3 direction{to.x - from.x, 0, to.z - from.z};
    // Straight above or below the dog there is no level direction to face.
    if (direction.lengthSquared() < 1e-8f) return;
    const rs::Quat target = rs::Quat::lookRotation(direction);
    // Each frame covers a share of the angle still left, so the turn slows as it nears the target.
    // With a turnSpeed of 5 and a frame of 0.02 seconds the share is a tenth.
    object().setRotation(rs::Quat::slerp(object().rotation(), target, time().deltaTime * turnSpeed));
}

// ---- following -------------------------------------------------------------------------------

void KopekHareket::FollowPlayer() {
    rs::GameObject* target = player.get();
    if (!target) {
        warnOnce("player", "KopekHareket: player is not linked");
        return;
    }
    rs::NavAgent* a = navAgent();
    const float d = rs::distance(object().position(), target->position());
    // Three bands by distance. With walkDistance 6 and closeDistance 2, a player 8 away makes the
    // dog sprint, 4 away makes it walk and 1.5 away makes it stand. Exactly 6 still falls in the
    // walking band. The destination is renewed every frame because the player moves.
    if (d > walkDistance) {
        if (a) {
            a->setStopped(false);
            a->setDestination(target->position());
            a->speed = random().range(kSprintMin, kSprintMax);
        }
        setFlag("IsRunning", true);
        // UpdateAnimationState may have set this flag earlier in the same frame, as isRunning
        // covers only the random sprints and is not set here.
        setFlag("IsWalking", false);
        setFlag("IsSleeping", false);
        setFlag("IsSitting", false);
    } else if (d > closeDistance) {
        if (a) {
            a->setStopped(false);
            a->setDestination(target->position());
            a->speed = kWalkSpeed;
        }
        setFlag("IsWalking", true);
        setFlag("IsSleeping", false);
        setFlag("IsSitting", false);
        setFlag("IsRunning", false);
    } else {
        if (a) a->setStopped(true);
        setFlag("IsRunning", false);
        setFlag("IsWalking", false);
        setFlag("IsSleeping", false);
        setFlag("IsSitting", false);
    }
}

// ---- commands --------------------------------------------------------------------------------

void KopekHareket::StartFollowingPlayer() { isFollowingPlayer = true; }

void KopekHareket::StopFollowingPlayer() {
    isFollowingPlayer = false;
    // No new waypoint is drawn, so the agent goes on to its last destination, which can be where
    // the player was last followed to.
    setStopped(false);
}

void KopekHareket::StopAndLookAtPlayer() {
    setStopped(true);
    // Cleared directly and not through ResetRunningState, so the agent's speed is left alone;
    // ResumeNormalBehavior sets it back to walking speed.
    isRunning = false;
    setFlag("IsWalking", false);
    setFlag("IsRunning", false);
    setFlag("IsSleeping", false);
    setFlag("IsSitting", false);
    shouldTurn = true;
    isFollowingPlayer = false;
}

void KopekHareket::OturVeDur() {
    setStopped(true);
    isRunning = false;
    setFlag("IsWalking", false);
    setFlag("IsRunning", false);
    setFlag("IsSleeping", false);
    // The sitting flag is the one difference from StopAndLookAtPlayer.
    setFlag("IsSitting", true);
    shouldTurn = true;
    isFollowingPlayer = false;
}

void KopekHareket::DurVeLove() {
    // The gain is saved and shown at once, and the clamp stops repeated presses from going above
    // 100.
    health = clampNeed(health + kLoveGain);
    SaveStats();
    UpdateUI();
    setStopped(true);
    isRunning = false;
    setFlag("IsWalking", false);
    setFlag("IsRunning", false);
    setFlag("IsSitting", false);
    setFlag("IsSleeping", true);
    playHeart();
    // Unlike the other two stop commands this one ends the turning, so a lying dog does not swivel
    // after the player.
    shouldTurn = false;
    isFollowingPlayer = false;
}

void KopekHareket::ResumeNormalBehavior() {
    setStopped(false);
    isFollowingPlayer = false;
    shouldTurn = false;
    setSpeed(kWalkSpeed);
    setFlag("IsWalking", true);
    setFlag("IsSleeping", false);
    setFlag("IsSitting", false);
    // Needs the agent released above; a fresh waypoint replaces any destination left from
    // following.
    MoveToNextWaypoint();
}

// The reference is to hunger or thirst, so one payment routine serves both treats.
void KopekHareket::payForTreat(float& need, float gain) {
    // Read afresh because other behaviours spend from the same key; the cached value could be out
    // of date.
    mevcutPara = store().getInt(kMoneyKey, 0);
    refreshMoney();
    // A balance equal to the price is enough and leaves 0. When it is short, only the cached
    // balance and the labels have been refreshed.
    if (mevcutPara < kTreatPrice) return;
    playHeart();
    mevcutPara -= kTreatPrice;
    store().setInt(kMoneyKey, mevcutPara);
    refreshMoney();
    need = clampNeed(need + gain);
    SaveStats();
    UpdateUI();
}

void KopekHareket::FeedDog() { payForTreat(hunger, kFoodGain); }

void KopekHareket::GiveWaterToDog() { payForTreat(thirst, kWaterGain); }

// ---- needs -----------------------------------------------------------------------------------

void KopekHareket::DecreaseHungerAndThirst() {
    const float dt = time().deltaTime;
    // Rates are points per second: a rate of 0.5 over a frame of 0.02 seconds takes 0.01. Health
    // falls at its own rate and does not depend on hunger or thirst.
    hunger -= hungerDecreaseRate * dt;
    thirst -= thirstDecreaseRate * dt;
    hunger = clampNeed(hunger);
    thirst = clampNeed(thirst);
    health -= healthDecreaseRate * dt;
    health = clampNeed(health);
}

void KopekHareket::UpdateUI() {
    // Labels and values are paired by index, so both arrays must keep the same order. The three
    // labels share one warning key, so a single warning stands for them all.
    const rs::Link<rs::Label>* labels[] = {&healthText, &hungerText, &thirstText};
    const float values[] = {health, hunger, thirst};
    for (int i = 0; i < 3; ++i)
        if (rs::Label* l = labels[i]->get()) formatPercent(values[i], l->text);
        else warnOnce("needLabels", "KopekHareket: a need label is not linked");
    for (int i = 0; i < 3; ++i)
        if (rs::Label* l = labels[i]->get()) l->color = needColor(values[i]);
}

void KopekHareket::LoadStats() {
    struct Need {
        const char* key;
        float* value;
    };
    // Pairs each key with the member it fills; SaveStats must write the same pairs.
    for (Need n : {Need{kHealthKey, &health}, Need{kHungerKey, &hunger}, Need{kThirstKey, &thirst}}) {
        // A key not yet saved gives 100, a full need. A finite value outside the range is
        // corrected by the clamps in DecreaseHungerAndThirst.
        const float stored = store().getFloat(n.key, 100.0f);
        // A damaged save (not a number) would stick: no clamp or sum ever clears it.
        if (std::isfinite(stored)) {
            *n.value = stored;
        } else {
            warnOnce(n.key, std::string("KopekHareket: kayitli \"") + n.key + "\" degeri gecersiz, 100 kullaniliyor");
            *n.value = 100.0f;
        }
    }
}

void KopekHareket::SaveStats() {
    // All three are written together, after a treat, after affection and on removal. The decay
    // itself is not written every frame.
    store().setFloat(kHealthKey, health);
    store().setFloat(kHungerKey, hunger);
    store().setFloat(kThirstKey, thirst);
}

}  // namespace game
