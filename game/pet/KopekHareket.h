// KopekHareket: the pet dog. While its object is on it wanders between the scene's waypoints,
// pausing 2 to 5 s at each and now and then sprinting; scene buttons make it follow the player,
// hold still (looking at the player, sitting or lying for the love command) or wander again, and
// feed or water it for 10 coins. Its hunger, thirst and health drain every frame, show on three
// labels and are kept under the float keys "Health", "Hunger" and "Thirst".
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

namespace game {

class KopekHareket : public rs::Behaviour {
    RS_COMPONENT(KopekHareket)
public:
    rs::ObjectRef uiCanvas;                 // the dog's prompt canvas
    std::vector<rs::ObjectRef> waypoints;   // where the dog wanders
    float interactionDistance = 5;          // length of the look ray, metres
    rs::Link<rs::Label> paraText, paraText2;  // the money labels

    float turnSpeed = 2;  // interpolation factor per second when turning to the camera

    rs::Link<rs::Label> healthText, hungerText, thirstText;

    rs::Link<rs::Animation> KopekHearthAnim;  // plays the heart clip
    rs::ObjectRef player;                     // the follow target
    float closeDistance = 2;                  // within this the following dog stands
    float walkDistance = 5;                   // beyond this the following dog runs

    static constexpr float kWalkSpeed = 1.4f;
    static constexpr float kSprintMin = 3, kSprintMax = 6;
    static constexpr int kTreatPrice = 10;
    static constexpr float kFoodGain = 17, kWaterGain = 14, kLoveGain = 47;
    static constexpr const char* kHeartClip = "KopekHearth";
    static constexpr const char* kHealthKey = "Health";
    static constexpr const char* kHungerKey = "Hunger";
    static constexpr const char* kThirstKey = "Thirst";

    void onFirstFrame() override;
    void onFrame() override;
    void onRemove() override;

    // Scene-bound commands.
    void StartFollowingPlayer();
    void StopFollowingPlayer();
    void StopAndLookAtPlayer();
    void OturVeDur();
    void DurVeLove();
    void ResumeNormalBehavior();
    void FeedDog();
    void GiveWaterToDog();
    // The follow step, run every frame while following.
    void FollowPlayer();

    // Read-only views for tests and the driver.
    float getHealth() const { return health; }
    float getHunger() const { return hunger; }
    float getThirst() const { return thirst; }
    bool getIsRunning() const { return isRunning; }
    bool getShouldTurn() const { return shouldTurn; }
    bool getIsFollowingPlayer() const { return isFollowingPlayer; }
    float getStopDuration() const { return stopDuration; }
    float getRunningTimer() const { return runningTimer; }
    int getMevcutPara() const { return mevcutPara; }

private:

    void MoveToNextWaypoint();
    void HandleStop();
    void SetRandomStop();
    void HandleRunning();
    void StartRunning();
    void ResetRunningState();
    void UpdateAnimationState();
    void CheckIfLookingAtDog();
    void TurnTowardsPlayer();
    void DecreaseHungerAndThirst();
    void UpdateUI();
    void LoadStats();
    void SaveStats();

    // Helpers that log once when the dog's agent or animator is missing.
    rs::NavAgent* navAgent();
    void setFlag(const char* name, bool value);
    void setStopped(bool stopped);
    void setSpeed(float speed);
    void playHeart();
    void payForTreat(float& need, float gain);
    void refreshMoney();

    int mevcutPara = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Animator> animator;
    rs::Link<rs::Camera> mainCamera;
    float stopDuration = 0;
    float stopTimer = 0;
    float runningChance = 0.2f;
    float runningTimer = 0;
    float runningInterval = 5;
    bool isRunning = false;
    bool shouldTurn = false;
    float health = 100, hunger = 100, thirst = 100;
    float hungerDecreaseRate = 0.07f;
    float thirstDecreaseRate = 0.09f;
    float healthDecreaseRate = 0.05f;
    bool isFollowingPlayer = false;
};

// "{0:0}%": the value rounded to the nearest whole number, halves away from zero, and a percent
// sign (86.5 -> "87%", 0.4 -> "0%"). Writes into `out` without allocating for short texts.
void formatPercent(float value, std::string& out);
// (1 - t, t, 0, 1) with t = value / 100 held to [0, 1]: red at 0, green at 100.
rs::Color needColor(float value);

}  // namespace game
