// The charging and wash bays: a bay sends one customer at a time once it is switched on; the
// customer drives in, stays, pays by itself within its class's range, drives off and, at the
// end of its exit route, lets the bay send the next one. Bad data (no agent, empty routes)
// stalls the bay without crashing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "game/common/WaypointFollower.h"
#include "game/forecourt/ServicePayout.h"
#include "tests/game/forecourt/BayFixture.h"

namespace game::test {
namespace {

TEST(ChargingAraba, DrivesInStaysItsWaitTimePaysByItselfAndLeavesAndTheBaySendsTheNextCar) {
    struct Case {
        int approachPoints, exitPoints;
    };
    // Route lengths either way round: the stay and the payment never depend on them.
    const Case cases[] = {{2, 3}, {4, 1}, {1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.approachPoints << " approach, " << c.exitPoints << " exit waypoints");
        Bay bay({.approachPoints = c.approachPoints, .exitPoints = c.exitPoints});
        ASSERT_TRUE(bay.waitForCopy());
        rs::ObjectRef copy = bay.copy();
        EXPECT_EQ(copy->parent(), bay.station);
        EXPECT_FALSE(bay.spawner->canSpawn);
        auto* car = copy->get<ChargingAraba>();
        auto* engineSound = copy->get<rs::AudioSource>();
        rs::GameObject* marker = copy->findChild("PaidMarker");

        ASSERT_TRUE(bay.w.runUntil([&] { return car->isWaitingAtBay(); }, 30));
        const float arrivedAt = bay.w.now();
        EXPECT_LT(horizontalDistance(copy->position(), bay.bayPoint->position()), 0.5f);
        EXPECT_FALSE(engineSound->isPlaying());
        // Coins earned elsewhere during the stay are kept: the payment adds to the stored balance.
        bay.w.engine.store->setInt(kMoneyKey, 1000);
        bay.w.run(10 - 0.1f);  // ten seconds at the bay
        EXPECT_TRUE(car->isWaitingAtBay());
        EXPECT_LT(horizontalDistance(copy->position(), bay.bayPoint->position()), 0.5f);
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_EQ(bay.balance(), 1000);

        ASSERT_TRUE(bay.w.runUntil([&] { return car->isOnExitRoute(); }, 0.2f));
        EXPECT_NEAR(bay.w.now() - arrivedAt, 10.0f, 2 * kStep);
        EXPECT_GE(car->eklenenPara, 20);
        EXPECT_LE(car->eklenenPara, 69);
        EXPECT_EQ(bay.balance(), 1000 + car->eklenenPara);
        EXPECT_EQ(bay.money->text, formatMoney(1000 + car->eklenenPara));
        EXPECT_EQ(bay.money2->text, bay.money->text);
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(marker->get<rs::Text3D>()->text, "$" + std::to_string(car->eklenenPara));
        EXPECT_EQ(bay.buySound->playCount(), 1);
        EXPECT_TRUE(engineSound->isPlaying());
        EXPECT_FALSE(bay.spawner->canSpawn);  // still out on the bay's errand
        const int paid = car->eklenenPara;   // read while the car is about; it may go in the wait below

        // The marker goes 4 s after the payment if the car is still about.
        const float paidAt = bay.w.now();
        bay.w.runUntil([&] { return !copy || bay.w.now() >= paidAt + 4 + kStep; }, 5);
        if (copy) {
            EXPECT_FALSE(marker->activeSelf());
        }

        ASSERT_TRUE(bay.w.runUntil([&] { return !copy; }, 40));
        EXPECT_TRUE(bay.spawner->canSpawn || bay.copy() != nullptr);
        EXPECT_EQ(bay.balance(), 1000 + paid);  // paid once only
        EXPECT_EQ(bay.buySound->playCount(), 1);
        // The bay's interval ran out long ago, so its next frame step sends the next car.
        bay.w.steps(1);
        EXPECT_EQ(bay.copies(), 1);
        EXPECT_FALSE(bay.spawner->canSpawn);
    }
}

TEST(ServicePayout, PaysEachCarClassWithinItsRangeBothEndsIncludedAndShowsTheAmountAndTheNewBalance) {
    struct Case {
        bool wash;
        int low, high;
    };
    const Case cases[] = {{false, 20, 69}, {true, 30, 79}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wash ? "wash" : "charging");
        // A car standing in its bay with nowhere to drive: only its pay-outs run.
        Bay bay({.wash = c.wash, .stationOn = false});
        rs::GameObject& copy = bay.w.world.copy(*bay.templ, {0, 0, 0}, {}, bay.station);
        ServiceBayCar* car = copy.get<ServiceBayCar>();
        car->waypoints.clear();
        bay.spawner->setEnabled(false);
        bay.station->setActive(true);
        copy.setActive(true);
        bay.w.steps(1);
        rs::GameObject* marker = copy.findChild("PaidMarker");

        bay.w.engine.store->setInt(kMoneyKey, 1234500);
        long long expected = 1234500;
        int lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            car->startRoutine(ServicePayout(*car));
            lowest = std::min(lowest, car->eklenenPara);
            highest = std::max(highest, car->eklenenPara);
            expected += car->eklenenPara;
            ASSERT_EQ(marker->get<rs::Text3D>()->text, "$" + std::to_string(car->eklenenPara));
        }
        EXPECT_EQ(lowest, c.low);
        EXPECT_EQ(highest, c.high);
        EXPECT_EQ(bay.balance(), expected);
        EXPECT_EQ(bay.money->text, formatMoney(expected));
        EXPECT_EQ(bay.money2->text, formatMoney(expected));
        EXPECT_EQ(bay.buySound->playCount(), 2000);
        EXPECT_TRUE(marker->activeSelf());
        bay.w.run(4 - 0.1f);  // the marker stays four seconds
        EXPECT_TRUE(marker->activeSelf());
        bay.w.run(0.2f);
        EXPECT_FALSE(marker->activeSelf());
    }
}

TEST(WashingAraba, RunsTheWashAnimationSoundAndAllFourSpraysExactlyWhileItStaysInTheBay) {
    Bay bay({.wash = true});
    // Left running by an earlier visit: the arriving car's first frame stops them.
    bay.washAnim->play(WashingAraba::kWashClip);
    bay.washSound->play();
    for (rs::ParticleEffect* spray : bay.sprays) spray->play();
    auto washing = [&] {
        int on = (bay.washAnim->isPlaying() ? 1 : 0) + (bay.washSound->isPlaying() ? 1 : 0);
        for (rs::ParticleEffect* spray : bay.sprays) on += spray->isPlaying() ? 1 : 0;
        return on;
    };
    ASSERT_TRUE(bay.waitForCopy());
    bay.w.steps(1);
    EXPECT_EQ(washing(), 0);
    auto* car = bay.car();
    ASSERT_NE(car, nullptr);

    ASSERT_TRUE(bay.w.runUntil([&] { return car->isWaitingAtBay(); }, 30));
    EXPECT_EQ(washing(), 6);
    EXPECT_EQ(bay.washAnim->currentClip(), "CarWashNew");
    EXPECT_FALSE(bay.copy()->get<rs::AudioSource>()->isPlaying());
    bay.w.run(10 - 0.1f);
    EXPECT_EQ(washing(), 6);
    EXPECT_EQ(bay.balance(), 0);

    ASSERT_TRUE(bay.w.runUntil([&] { return car->isOnExitRoute(); }, 0.2f));
    EXPECT_EQ(washing(), 0);
    EXPECT_GE(car->eklenenPara, 30);
    EXPECT_LE(car->eklenenPara, 79);
    EXPECT_EQ(bay.balance(), car->eklenenPara);

    rs::ObjectRef copy = bay.copy();
    ASSERT_TRUE(bay.w.runUntil([&] { return !copy; }, 40));
    EXPECT_EQ(washing(), 0);
    EXPECT_EQ(bay.washAnim->playCount(), 2);  // the test's own play, then this car's wash
}

TEST(ChargingArabaSpawn, SendsNothingWhileItsBayIsSwitchedOffAndItsFirstCarFiveToTenSecondsAfterTheBayComesOn) {
    Bay bay({.stationOn = false});
    bay.w.run(30);
    EXPECT_EQ(bay.copies(), 0);
    bay.station->setActive(true);
    const float switchedOnAt = bay.w.now();
    ASSERT_TRUE(bay.waitForCopy());
    EXPECT_GE(bay.w.now() - switchedOnAt, 5.0f);
    EXPECT_LE(bay.w.now() - switchedOnAt, 10.0f + 2 * kStep);
    EXPECT_EQ(bay.copy()->parent(), bay.station);
    EXPECT_LT(horizontalDistance(bay.copy()->position(), bay.spawnPoint->position()), 0.5f);
    EXPECT_FALSE(bay.spawner->canSpawn);
    bay.w.run(12);
    EXPECT_EQ(bay.copies(), 1);  // one customer at a time
}

TEST(ServiceBayCar, BadDataStallsTheBayWithoutACrash) {
    struct Case {
        const char* what;
        BayOptions options;
        bool paid;        // the stay ran and the car paid
        bool stillThere;  // the car never reached its removal
    };
    const Case cases[] = {
        {"no navigation agent", {.agent = false}, false, true},
        {"an empty approach route", {.approachPoints = 0}, false, true},
        {"an empty exit route", {.exitPoints = 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rs::log::clearHistory();
        Bay bay(c.options);
        ASSERT_TRUE(bay.waitForCopy());
        rs::GameObject* copy = bay.copy();
        const rs::Vec3 spawnedAt = copy->position();
        bay.w.run(60);
        EXPECT_EQ(rs::log::historyCount(WaypointFollower::kMissingAgentError), c.options.agent ? 0 : 1);
        EXPECT_EQ(bay.balance() > 0, c.paid);
        EXPECT_EQ(bay.copies(), 1);
        EXPECT_FALSE(bay.spawner->canSpawn);
        if (c.paid) {
            EXPECT_LT(horizontalDistance(copy->position(), bay.bayPoint->position()), 0.5f);
        } else {
            EXPECT_LT(horizontalDistance(copy->position(), spawnedAt), 0.1f);
        }
    }
}

}  // namespace
}  // namespace game::test
