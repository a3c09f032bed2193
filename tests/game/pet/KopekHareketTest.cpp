// The dog on the real template: its first frame, wandering with pauses and sprints, the hold
// commands, following by distance band, the look prompt, the needs (drain, labels, feeding,
// watering, the love command) and how they are saved.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "game/common/MoneyLabels.h"

namespace game::pet_test {
namespace {

// Runs the dog through its life frame by frame and reads the result from its needs, its agent, its
// animation flags and the saved keys. Saved needs have to be in place before load(), because the
// dog takes them in its first frame; it writes them back when it is fed, watered or loved and when
// its world goes. Commands are called between frames and act at once, while wandering, following
// and draining advance only with frames. Pauses, speeds and sprints are drawn at random, so those
// tests check ranges and not exact values. Colours come from float arithmetic and are compared to
// within 1e-5 per channel.
bool sameColor(const rs::Color& a, const rs::Color& b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
           std::fabs(a.a - b.a) < 1e-5f;
}

// Adds the two things most of these tests need on top of the loaded pet scene: needs saved in one
// call, and a way to tell whether the dog is pausing.
class KopekHareketTest : public PetWorld {
protected:
    // Call it before load(). A world that goes down after its dog has started saves the needs
    // again and overwrites these.
    void saveNeeds(float health, float hunger, float thirst) {
        store().setFloat("Health", health);
        store().setFloat("Hunger", hunger);
        store().setFloat("Thirst", thirst);
    }
    // The stop duration is above zero only during a pause at a waypoint. A hold command does not
    // set it, so a held dog is not pausing.
    bool pausing() { return dog().getStopDuration() > 0; }
    // Runs until the dog arrives somewhere and starts a pause.
    void runToPause() { ASSERT_TRUE(runUntil([&] { return pausing(); }, 60)); }
};

TEST(DogNeedLabels, ShowRoundedPercentsColouredFromRedToGreen) {
    struct Case {
        float value;
        const char* text;
        rs::Color color;
    };
    // Red is 1 - value/100 and green is value/100, both kept within 0 to 1: 86.5 gives 0.135 and
    // 0.865. The text rounds to the nearest whole, halves upwards, so 86.5 reads 87%. At -0.4 the
    // text is 0% without a minus sign. At 150 the text still says 150% while the colour stops at
    // full green.
    const Case cases[] = {
        {86.5f, "87%", {0.135f, 0.865f, 0, 1}}, {0.4f, "0%", {0.996f, 0.004f, 0, 1}}, {100, "100%", {0, 1, 0, 1}},
        {99.5f, "100%", {0.005f, 0.995f, 0, 1}}, {0, "0%", {1, 0, 0, 1}},           {25, "25%", {0.75f, 0.25f, 0, 1}},
        {-0.4f, "0%", {1, 0, 0, 1}},           {150, "150%", {0, 1, 0, 1}},
    };
    // One string serves all the cases, so formatPercent has to replace the text and not add to it.
    std::string text;
    for (const Case& c : cases) {
        formatPercent(c.value, text);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_TRUE(sameColor(needColor(c.value), c.color)) << c.value;
    }
}

TEST_F(KopekHareketTest, FirstFrameTakesTheSavedNeedsHidesThePromptAndSetsOffAtWalkingSpeed) {
    saveNeeds(55.5f, 20, 0.4f);
    load();
    // Switched on beforehand, so that finding it off after the frame proves the first frame hid
    // it.
    object("pet.dog/prompt").setActive(true);
    frame();
    EXPECT_FALSE(object("pet.dog/prompt").activeSelf());
    EXPECT_FLOAT_EQ(agent().speed, 1.4f);
    EXPECT_NE(destinationWaypoint(), "");
    // The first frame already drains: per second, health loses 0.05, hunger 0.07 and thirst 0.09.
    EXPECT_NEAR(dog().getHealth(), 55.5f - 0.05f * kFrame, 1e-4f);
    EXPECT_NEAR(dog().getHunger(), 20 - 0.07f * kFrame, 1e-4f);
    EXPECT_NEAR(dog().getThirst(), 0.4f - 0.09f * kFrame, 1e-4f);
    // The labels are written after the drain: 55.5 would round up to 56%, but one frame's loss
    // brings it just under the half, so it reads 55%.
    EXPECT_EQ(label("pet.dog/prompt.health").text, "55%");
    EXPECT_EQ(label("pet.dog/prompt.hunger").text, "20%");
    EXPECT_EQ(label("pet.dog/prompt.thirst").text, "0%");
    EXPECT_TRUE(sameColor(label("pet.dog/prompt.hunger").color, needColor(dog().getHunger())));
}

TEST_F(KopekHareketTest, NeedsDrainInScaledTimeAndStayAtZeroWhileTheDogGoesOnWandering) {
    saveNeeds(1, 1, 1);
    load();
    run(10);
    EXPECT_NEAR(dog().getHunger(), 1 - 0.7f, 1e-3f);
    EXPECT_NEAR(dog().getThirst(), 1 - 0.9f, 1e-3f);
    EXPECT_NEAR(dog().getHealth(), 1 - 0.5f, 1e-3f);

    engine.time.timeScale = 0;
    // With the time scale at 0 these frames pass no game time, so the hunger has to stay where it
    // was.
    run(5);
    EXPECT_NEAR(dog().getHunger(), 1 - 0.7f, 1e-3f);
    engine.time.timeScale = 1;

    // That makes 30 seconds of game time in all. Even health, the slowest, is empty after 1 / 0.05
    // = 20 seconds, so all three have to rest at exactly 0 and not go below.
    run(20);
    EXPECT_EQ(dog().getHealth(), 0);
    EXPECT_EQ(dog().getHunger(), 0);
    EXPECT_EQ(dog().getThirst(), 0);
    for (const char* id : {"pet.dog/prompt.health", "pet.dog/prompt.hunger", "pet.dog/prompt.thirst"}) {
        EXPECT_EQ(label(id).text, "0%");
        EXPECT_TRUE(sameColor(label(id).color, {1, 0, 0, 1}));
    }
    const rs::Vec3 before = object("pet.dog").position();
    // Empty needs do not stop the dog: 20 seconds are much longer than the longest pause of 5, so
    // it has to have moved on.
    run(20);
    EXPECT_GT(rs::distance(before, object("pet.dog").position()), 1.0f);
}

TEST_F(KopekHareketTest, FeedingAndWateringCostTenCoinsAndFillTheNeedUpToAHundred) {
    enum Op { Feed, Water };
    struct Case {
        Op op;
        int balance;
        float hunger, thirst;
        int paid;  // 0: too poor, nothing but the labels changes
        float hungerAfter, thirstAfter;
    };
    // Food adds 17 and water 14, with a ceiling of 100: 90 + 17 = 107 becomes 100. Ten coins are
    // just enough and nine are not. Water for a dog with a full thirst value still costs the ten
    // coins.
    const Case cases[] = {
        {Feed, 9, 50, 50, 0, 50, 50},   {Feed, 10, 50, 50, 10, 67, 50},  {Feed, 500, 90, 50, 10, 100, 50},
        {Water, 10, 50, 50, 10, 50, 64}, {Water, 25, 50, 100, 10, 50, 100}, {Water, 0, 50, 20, 0, 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.op == Feed ? "feed" : "water") << " with " << c.balance);
        saveNeeds(80, c.hunger, c.thirst);
        store().setInt("MoneyPara", c.balance);
        load();
        frame();
        // The label has to be rewritten by a refusal too, so a wrong text is planted first.
        label("hud.money").text = "stale";
        const int plays = heart().playCount();
        // Read after the first frame's drain. No frame runs between here and the checks, so a
        // refusal can be held to exact equality.
        const float hungerBefore = dog().getHunger(), thirstBefore = dog().getThirst();
        c.op == Feed ? dog().FeedDog() : dog().GiveWaterToDog();

        EXPECT_EQ(store().getInt("MoneyPara"), c.balance - c.paid);
        EXPECT_EQ(label("hud.money").text, formatMoney(c.balance - c.paid));
        EXPECT_EQ(heart().playCount(), plays + (c.paid ? 1 : 0));
        if (c.paid) {
            EXPECT_TRUE(heart().isPlaying());
            EXPECT_EQ(heart().currentClip(), "KopekHearth");
            EXPECT_NEAR(dog().getHunger(), c.hungerAfter, 0.01f);
            EXPECT_NEAR(dog().getThirst(), c.thirstAfter, 0.01f);
            // A paid action saves all three needs, not only the one it filled.
            EXPECT_FLOAT_EQ(store().getFloat("Hunger"), dog().getHunger());
            EXPECT_FLOAT_EQ(store().getFloat("Thirst"), dog().getThirst());
            EXPECT_FLOAT_EQ(store().getFloat("Health"), dog().getHealth());
        } else {
            EXPECT_EQ(dog().getHunger(), hungerBefore);
            EXPECT_EQ(dog().getThirst(), thirstBefore);
            // The dog's own hunger is already slightly below this after one frame, so finding the
            // exact starting value proves that the refusal saved nothing.
            EXPECT_EQ(store().getFloat("Hunger"), c.hunger);  // not saved again
        }
        // Has to come before the next case saves its needs: the dog saves its own values as the
        // world goes and would overwrite them.
        world.reset();
    }
}

TEST_F(KopekHareketTest, TheLoveCommandHealsAtOnceLaysTheDogDownAndPlaysTheHeart) {
    saveNeeds(60, 50, 50);
    load();
    frame();
    // Following is switched on first so that the command can be seen to end it.
    dog().StartFollowingPlayer();
    dog().DurVeLove();
    // Exactly 100, as no frame has run since to drain it.
    EXPECT_EQ(dog().getHealth(), 100);
    EXPECT_EQ(store().getFloat("Health"), 100);
    EXPECT_EQ(label("pet.dog/prompt.health").text, "100%");
    EXPECT_TRUE(agent().isStopped());
    EXPECT_TRUE(flag("IsSleeping"));
    EXPECT_FALSE(flag("IsWalking") || flag("IsRunning") || flag("IsSitting"));
    EXPECT_FALSE(dog().getShouldTurn());
    EXPECT_FALSE(dog().getIsFollowingPlayer());
    EXPECT_EQ(heart().playCount(), 1);

    // At full health the command changes no need but still plays the heart again.
    dog().DurVeLove();
    EXPECT_EQ(dog().getHealth(), 100);
    EXPECT_EQ(heart().playCount(), 2);
    EXPECT_EQ(store().getInt("MoneyPara"), 0);  // free
}

TEST_F(KopekHareketTest, AtAWaypointTheDogPausesTwoToFiveSecondsThenWalksOn) {
    load();
    runToPause();
    EXPECT_TRUE(agent().isStopped());
    // The dog counts as arrived within 0.5 of its target, so it does not have to stand exactly on
    // it.
    EXPECT_LT(agent().remainingDistance(), 0.5f);
    const float pause = dog().getStopDuration();
    EXPECT_GE(pause, 2.0f);
    EXPECT_LE(pause, 5.0f);
    // Duration and clock are both read in the frame where the pause begins, so the measured length
    // may differ from the drawn one by a single frame.
    const float started = engine.time.time;
    // The limit lies just past the longest pause of 5 seconds, so a pause that fails to end is
    // caught here.
    ASSERT_TRUE(runUntil([&] { return !pausing(); }, 5.1f));
    EXPECT_NEAR(engine.time.time - started, pause, kFrame + 1e-3f);
    EXPECT_FALSE(agent().isStopped());
    EXPECT_NE(destinationWaypoint(), "");
    EXPECT_FLOAT_EQ(agent().speed, 1.4f);
}

TEST_F(KopekHareketTest, DrawingTheWaypointItStandsOnMakesTheDogPauseAgainWhereItIs) {
    load();
    // With a single waypoint in the list, the next draw can only give the point the dog already
    // stands on.
    dog().waypoints = {&object("wp.2")};
    dog().ResumeNormalBehavior();
    runToPause();
    const rs::Vec3 at = object("pet.dog").position();
    ASSERT_TRUE(runUntil([&] { return !pausing(); }, 5.1f));
    // The new target is already within arrival distance, so the next pause starts within 12 frames
    // and the dog hardly moves.
    ASSERT_TRUE(runUntil([&] { return pausing(); }, 0.2f));
    EXPECT_LT(rs::distance(at, object("pet.dog").position()), 0.05f);
}

TEST_F(KopekHareketTest, AHoldWhileWalkingKeepsTheDogWhereItStopsFacingTheCameraUntilReleased) {
    load();
    run(1);
    // Makes sure the hold falls in the middle of a walk. Near the target the dog might arrive and
    // pause, and a hold during a pause ends differently.
    ASSERT_GT(agent().remainingDistance(), 2.0f);
    dog().StopAndLookAtPlayer();
    // Remembered to show that a hold stops the agent without giving up its destination.
    const std::string target = destinationWaypoint();
    // Gives the dog a moment to come to rest before its place is recorded.
    run(0.1f);
    const rs::Vec3 heldAt = object("pet.dog").position();

    // It turns to the camera gradually: each frame a share of frame time x 2 of what is left.
    auto degreesFromCamera = [&] {
        // The angle is measured on the level, with height left out, since the camera is higher or
        // lower than the dog. The dot product is clamped because rounding can push it just past 1,
        // where acos gives no number.
        const rs::Vec3 toCamera = object("player.camera").position() - object("pet.dog").position();
        const rs::Vec3 level = rs::Vec3{toCamera.x, 0, toCamera.z}.normalized();
        return std::acos(std::clamp(rs::dot(object("pet.dog").forward(), level), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    };
    {
        const rs::Vec3 toCamera = object("player.camera").position() - object("pet.dog").position();
        // Swapping x and z and negating one gives a direction at right angles to the camera, so
        // the turn starts from exactly 90 degrees.
        object("pet.dog").setRotation(rs::Quat::lookRotation({toCamera.z, 0, -toCamera.x}));  // side on
    }
    ASSERT_NEAR(degreesFromCamera(), 90.0f, 0.5f);
    frame();
    // One frame takes away 1/60 x 2 = 1/30 of the angle: 90 becomes 87 degrees.
    EXPECT_NEAR(degreesFromCamera(), 90.0f * (1 - kFrame * 2), 0.5f);
    run(1 - kFrame);
    EXPECT_NEAR(degreesFromCamera(), 90.0f * std::pow(1 - kFrame * 2, 50.0f), 1.0f);
    run(9);
    EXPECT_LT(rs::distance(heldAt, object("pet.dog").position()), 0.05f);
    // However long the hold lasts, it is not a waypoint pause, so it has no duration that would
    // end it.
    EXPECT_FALSE(pausing());
    EXPECT_EQ(destinationWaypoint(), target);
    EXPECT_FALSE(flag("IsWalking") || flag("IsRunning") || flag("IsSitting") || flag("IsSleeping"));
    // No sprint draw while held: the timer runs on past its interval.
    EXPECT_GE(dog().getRunningTimer(), 5.0f);

    const rs::Vec3 toCamera = object("player.camera").position() - object("pet.dog").position();
    const rs::Vec3 level = rs::Vec3{toCamera.x, 0, toCamera.z}.normalized();
    // A dot product above 0.99 means the dog faces the camera to within about 8 degrees.
    EXPECT_GT(rs::dot(object("pet.dog").forward(), level), 0.99f);

    dog().ResumeNormalBehavior();
    EXPECT_FALSE(agent().isStopped());
    EXPECT_TRUE(flag("IsWalking"));
    EXPECT_FALSE(dog().getShouldTurn());
    run(3);
    // Walking at 1.4 for 3 seconds covers about 4 units, so more than 1 shows that the dog is
    // really under way again.
    EXPECT_GT(rs::distance(heldAt, object("pet.dog").position()), 1.0f);
}

// The end of the pause sets the agent going whatever was ordered meanwhile, but it does not clear
// what the hold had set. The dog therefore walks with its sitting flag and its turning still on,
// until another command changes them.
TEST_F(KopekHareketTest, AHoldGivenDuringAPauseEndsWithThePauseButItsFlagStays) {
    load();
    runToPause();
    dog().OturVeDur();
    EXPECT_TRUE(flag("IsSitting"));
    ASSERT_TRUE(runUntil([&] { return !pausing(); }, 5.1f));
    EXPECT_FALSE(agent().isStopped());
    run(1);
    EXPECT_TRUE(flag("IsSitting"));
    EXPECT_TRUE(dog().getShouldTurn());
    EXPECT_GT(agent().currentSpeed(), 0.1f);
}

TEST_F(KopekHareketTest, AFollowingDogRunsWalksOrStandsByItsDistanceFromThePlayer) {
    load();
    frame();
    // The hold comes first so that following can be seen to release the agent and clear the
    // sitting flag while it keeps the turning.
    dog().OturVeDur();
    dog().StartFollowingPlayer();
    EXPECT_TRUE(dog().getShouldTurn());  // kept from the hold

    auto distanceToPlayer = [&] { return rs::distance(object("pet.dog").position(), object("player").position()); };
    std::set<float> runSpeeds;
    for (int i = 0; i < 20; ++i) {
        frame();
        // The speeds below hold only beyond 5 units from the player, so the test stops here if the
        // dog has come nearer.
        ASSERT_GT(distanceToPlayer(), 5.0f);
        runSpeeds.insert(agent().speed);
        EXPECT_GE(agent().speed, 3.0f);
        EXPECT_LE(agent().speed, 6.0f);
        EXPECT_TRUE(flag("IsRunning"));
        EXPECT_FALSE(flag("IsWalking") || flag("IsSitting") || flag("IsSleeping"));
        EXPECT_FALSE(agent().isStopped());
    }
    // Twenty frames give up to twenty speeds. Asking for more than ten leaves room for chance
    // repeats, yet a speed drawn once and kept would fail.
    EXPECT_GT(runSpeeds.size(), 10u);  // drawn anew every frame
    EXPECT_LT(rs::distance(agent().destination(), object("player").position()), 0.3f);

    ASSERT_TRUE(runUntil([&] { return distanceToPlayer() <= 5.0f; }, 20));
    // The dog has only just come within 5 units, so it needs one more frame to act on that and
    // drop to a walk.
    frame();
    EXPECT_FLOAT_EQ(agent().speed, 1.4f);
    EXPECT_TRUE(flag("IsWalking"));
    EXPECT_FALSE(flag("IsRunning"));

    ASSERT_TRUE(runUntil([&] { return agent().isStopped(); }, 20));
    // The dog stands once it is within 2 units; the extra 0.1 allows for the last step.
    EXPECT_LE(distanceToPlayer(), 2.0f + 0.1f);
    run(2);
    EXPECT_TRUE(agent().isStopped());
    EXPECT_FALSE(flag("IsWalking") || flag("IsRunning") || flag("IsSitting") || flag("IsSleeping"));

    // Stopping the follow lets the dog finish its way and wander again.
    dog().StopFollowingPlayer();
    // The dog was standing beside the player; ending the follow releases its agent, so it is not
    // left stuck there.
    EXPECT_FALSE(agent().isStopped());
    EXPECT_FALSE(dog().getIsFollowingPlayer());
}

TEST_F(KopekHareketTest, WanderingItPausesTwoToFiveSecondsAtEachWaypointAndSprintsOnAboutOneDrawInFive) {
    load();
    std::vector<float> pauses;
    int draws = 0, sprints = 0;
    bool checkedASprint = false;
    // Five minutes of game time, long enough for the random pauses and sprints to show their
    // range.
    for (int i = 0; i < static_cast<int>(300 / kFrame); ++i) {
        // The state is taken before the frame, so the comparisons after it catch the single frame
        // in which a pause or a sprint begins or ends.
        const bool wasPausing = pausing(), wasRunning = dog().getIsRunning();
        frame();
        // Only the change into a pause is recorded, so one pause gives one entry however many
        // frames it lasts.
        if (!wasPausing && pausing()) pauses.push_back(dog().getStopDuration());
        if (dog().getRunningTimer() == 0) ++draws;  // the timer starts over at each draw
        if (!wasRunning && dog().getIsRunning()) {
            ++sprints;
            EXPECT_GE(agent().speed, 3.0f);
            EXPECT_LE(agent().speed, 6.0f);
            EXPECT_TRUE(flag("IsRunning"));
            EXPECT_FALSE(flag("IsWalking"));
        }
        if (wasRunning && !dog().getIsRunning() && !checkedASprint) {
            // A sprint lasts until the dog arrives; then it walks at 1.4 again.
            checkedASprint = true;
            EXPECT_TRUE(pausing());
            EXPECT_FLOAT_EQ(agent().speed, 1.4f);
            EXPECT_FALSE(flag("IsRunning"));
        }
    }
    ASSERT_GE(pauses.size(), 20u);
    const auto [shortest, longest] = std::minmax_element(pauses.begin(), pauses.end());
    EXPECT_GE(*shortest, 2.0f);
    EXPECT_LE(*longest, 5.0f);
    // Spread over the whole range, not a narrower one.
    EXPECT_LT(*shortest, 3.0f);
    // With twenty or more pauses spread evenly over 2 to 5 seconds, missing either end is very
    // unlikely: none under 3 has a chance of about (2/3)^20, or 0.03 percent.
    EXPECT_GT(*longest, 4.0f);

    // The share below means little with few draws, so the test asks for at least 30 first.
    ASSERT_GE(draws, 30);
    EXPECT_TRUE(checkedASprint);
    const float share = static_cast<float>(sprints) / static_cast<float>(draws);
    // The limits lie wide around the expected 0.2, because the number of sprints varies from run
    // to run.
    EXPECT_GT(share, 0.05f) << sprints << " sprints in " << draws << " draws";
    EXPECT_LT(share, 0.4f) << sprints << " sprints in " << draws << " draws";
}

TEST_F(KopekHareketTest, ThePromptShowsOnlyWhileTheCameraLooksStraightAtTheDogWithinReach) {
    load();
    frame();
    // The dog is held so that it stays put while the camera is moved around it.
    dog().StopAndLookAtPlayer();
    run(0.2f);
    struct Case {
        float distance;
        rs::Vec3 aimOffset;
        bool shown;
    };
    // The limit of reach lies between 4.5, where the prompt shows, and 6, where it does not. Each
    // hidden case follows a shown one, so the prompt has to be switched off there and cannot pass
    // by having been off already. Within reach, aiming 4 to the side or 3 below is enough to hide
    // it.
    const Case cases[] = {
        {3, {}, true}, {6, {}, false}, {3, {}, true}, {3, {4, 0, 0}, false}, {4.5f, {}, true}, {3, {0, -3, 0}, false},
    };
    for (const Case& c : cases) {
        lookAtDog(c.distance, c.aimOffset);
        frame();
        EXPECT_EQ(object("pet.dog/prompt").activeSelf(), c.shown) << c.distance << " " << c.aimOffset.x;
    }
}

TEST_F(KopekHareketTest, TheNeedsAreSavedWhenTheDogGoesButADogThatNeverStartedLeavesThemAlone) {
    saveNeeds(70, 50, 40);
    load();
    run(10);
    // Taking the world down is what triggers the save; the ten seconds of drain are in the saved
    // values.
    world.reset();
    EXPECT_NEAR(store().getFloat("Hunger"), 50 - 0.7f, 1e-3f);
    EXPECT_NEAR(store().getFloat("Thirst"), 40 - 0.9f, 1e-3f);
    EXPECT_NEAR(store().getFloat("Health"), 70 - 0.5f, 1e-3f);

    // Saved again because the first world has just written its drained values over these.
    saveNeeds(70, 50, 40);
    load(/*dogActive=*/false);
    run(1);
    world.reset();
    // Exactly as saved: a dog that never had its first frame has not read the needs, so writing
    // its own values would destroy the saved ones.
    EXPECT_EQ(store().getFloat("Hunger"), 50);
    EXPECT_EQ(store().getFloat("Health"), 70);
}

TEST_F(KopekHareketTest, ADamagedSavedNeedReadsAsFullAndIsReported) {
    // The value that is not a number and the infinite one are each replaced by 100, while the
    // sound hunger of 30 beside them is kept.
    saveNeeds(std::numeric_limits<float>::quiet_NaN(), 30, std::numeric_limits<float>::infinity());
    load();
    frame();
    EXPECT_NEAR(dog().getHealth(), 100, 0.01f);
    EXPECT_NEAR(dog().getHunger(), 30, 0.01f);
    EXPECT_NEAR(dog().getThirst(), 100, 0.01f);
    EXPECT_EQ(label("pet.dog/prompt.health").text, "100%");
    // The report names the damaged key in quotes, so the two can be told apart.
    EXPECT_TRUE(rs::log::historyContains("\"Health\""));
    EXPECT_TRUE(rs::log::historyContains("\"Thirst\""));
}

TEST_F(KopekHareketTest, SwitchedOffTheDogKeepsItsStateAndDoesNotStartOverWhenOnAgain) {
    saveNeeds(80, 80, 80);
    load();
    run(5);
    const float hunger = dog().getHunger();
    object("pet.dog").setActive(false);
    // A bait: if switching the dog on again repeated its first-frame step, it would take this 10
    // from the store.
    store().setFloat("Hunger", 10);
    run(10);
    // Exact equality, because a dog that is switched off does not drain at all.
    EXPECT_EQ(dog().getHunger(), hunger);
    object("pet.dog").setActive(true);
    frame();
    // The hunger goes on from its old value with one frame's drain.
    EXPECT_NEAR(dog().getHunger(), hunger - 0.07f * kFrame, 1e-4f);
}

TEST_F(KopekHareketTest, TheCommandPanelAndThePromptButtonsGiveTheDogItsCommands) {
    saveNeeds(50, 50, 50);
    store().setInt("MoneyPara", 100);
    load();
    frame();
    // Goes through the buttons and not the dog's methods, so a button with a missing or wrong link
    // fails here with its id.
    auto tap = [&](const std::string& id) { EXPECT_TRUE(component<rs::Button>(id).invoke()) << id; };
    tap("pet.commands/commands.follow");
    EXPECT_TRUE(dog().getIsFollowingPlayer());
    tap("pet.commands/commands.unfollow");
    EXPECT_FALSE(dog().getIsFollowingPlayer());
    tap("pet.commands/commands.sit");
    EXPECT_TRUE(flag("IsSitting"));
    tap("pet.commands/commands.free");
    EXPECT_FALSE(flag("IsSitting"));
    EXPECT_FALSE(agent().isStopped());
    tap("pet.dog/prompt.stay");
    EXPECT_TRUE(dog().getShouldTurn());
    tap("pet.dog/prompt.love");
    EXPECT_TRUE(flag("IsSleeping"));
    tap("pet.dog/prompt.feed");
    tap("pet.dog/prompt.water");
    // Feeding and watering cost ten coins each, and the other buttons cost nothing: 100 - 20 = 80.
    EXPECT_EQ(store().getInt("MoneyPara"), 80);
    // 50 + 17 for the food and 50 + 14 for the water; only one frame has passed, so the drain
    // stays within the tolerance.
    EXPECT_NEAR(dog().getHunger(), 67, 0.01f);
    EXPECT_NEAR(dog().getThirst(), 64, 0.01f);
}

TEST_F(KopekHareketTest, WithoutWaypointsOrAnAgentTheDogLogsOnceAndNothingBreaks) {
    load();
    // Emptied after load() but before the first frame, in which the dog would choose its first
    // target.
    dog().waypoints.clear();
    frame();
    EXPECT_FALSE(agent().hasDestination());
    run(1);
    dog().StartFollowingPlayer();
    // Following takes its target from the player, so it works without a single waypoint.
    ASSERT_TRUE(runUntil([&] { return agent().currentSpeed() > 0.1f; }, 2));

    world.reset();
    load();
    // The template's dog is switched off so that the bare one is alone in what follows.
    object("pet.dog").setActive(false);
    frame();
    // A dog object without its agent: every step that needs it is skipped.
    auto& bare = world->create("BareDog");
    auto& k = bare.add<KopekHareket>();
    // It is given a waypoint, so the missing agent is the only thing that can hold it back.
    k.waypoints = {&object("wp.0")};
    run(1);
    k.StartFollowingPlayer();
    k.FeedDog();
    run(1);
    // About 120 frames and two commands have gone by without an agent, yet the message appears
    // once and does not fill the log.
    EXPECT_EQ(rs::log::historyCount("NavAgent yok"), 1);
}

}  // namespace
}  // namespace game::pet_test
