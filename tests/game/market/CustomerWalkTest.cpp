// A market customer's walk in to the till, what it does there (guide marker once per saved
// game, facing the till, waiting for the player or the cashier), the look-at prompt that only
// tests while armed, attending with its turn, and the walk out that removes the customer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

float yawOf(const rs::GameObject& o) {
    const rs::Vec3 f = o.forward();
    return std::atan2(f.x, f.z) * rs::kRadToDeg;
}

TEST(YuruMusteri, WalksItsRouteToTheTillAndWaitsThereForThePlayer) {
    MarketWorld w;
    Customer c = w.addCustomer();
    w.steps(1);
    EXPECT_TRUE(c.walking());
    EXPECT_FALSE(c.attendCanvas->activeSelf());  // the prompt hides itself at the start

    ASSERT_TRUE(w.untilAtTill(c));
    EXPECT_EQ(c.in->waypointIndex(), 2);
    EXPECT_LT(horizontalDistance(c.root->position(), w.entry.back()->position()), 0.5f);
    EXPECT_FALSE(c.walking());
    EXPECT_TRUE(c.status->activeSelf());
    EXPECT_TRUE(c.prompt->scriptAktif);
    EXPECT_TRUE(c.steps->mute);
    // Faces the till's look-at point.
    const rs::Vec3 towards = w.tillLook->position() - c.root->position();
    EXPECT_NEAR(yawOf(*c.root), std::atan2(towards.x, towards.z) * rs::kRadToDeg, 0.5f);
    // It stays: nothing times a waiting customer out.
    const rs::Vec3 at = c.root->position();
    w.run(20);
    EXPECT_LT(rs::distance(c.root->position(), at), 1e-3f);
    EXPECT_FALSE(c.gone());
    EXPECT_FALSE(c.out->enabled());
}

TEST(YuruMusteri, SwitchesTheGuideMarkerOnForTheFirstCustomerOfASavedGameOnly) {
    MarketWorld w;
    Customer first = w.addCustomer({}, "First");
    EXPECT_FALSE(w.guide->object().activeSelf());
    ASSERT_TRUE(w.untilAtTill(first));
    EXPECT_TRUE(w.guide->enabled());
    EXPECT_TRUE(w.guide->object().activeSelf()) << "the marker is enabled on an object that stays off";
    EXPECT_EQ(w.engine.store->getInt(kTutorialYayaKey, 0), 1);

    // Nothing switches the marker off again; a later customer leaves it as it is.
    w.guide->setEnabled(false);
    Customer second = w.addCustomer({}, "Second");
    ASSERT_TRUE(w.untilAtTill(second));
    EXPECT_FALSE(w.guide->enabled());

    // A fresh scene over the same saved game: the key still holds.
    MarketWorld reloaded;
    reloaded.setKey(kTutorialYayaKey, 1);
    Customer later = reloaded.addCustomer();
    ASSERT_TRUE(reloaded.untilAtTill(later));
    EXPECT_FALSE(reloaded.guide->enabled());
    EXPECT_FALSE(reloaded.guide->object().activeSelf());
}

TEST(YuruMusteri, WithTheCashierHiredHandsTheCustomerOverAndKeepsItsFootstepsAudible) {
    MarketWorld w;
    w.setKey(kCashierKey, 1);
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    EXPECT_TRUE(w.spawner->canSpawn);  // the cashier's service armed the spawner at once
    EXPECT_FALSE(c.steps->mute);
    EXPECT_FALSE(c.prompt->scriptAktif);
    EXPECT_FALSE(c.status->activeSelf());
    EXPECT_TRUE(w.guide->enabled());  // the first customer's marker comes either way
}

TEST(YuruMusteri, ACashierHiredWhileACustomerWaitsServesOnlyTheCustomersThatArriveLater) {
    MarketWorld w;
    Customer waiting = w.addCustomer({}, "Waiting");
    ASSERT_TRUE(w.untilAtTill(waiting));
    w.setKey(kCashierKey, 1);
    Customer next = w.addCustomer({}, "Next");
    ASSERT_TRUE(w.untilAtTill(next));
    w.run(3);
    EXPECT_TRUE(next.out->enabled());
    EXPECT_TRUE(next.walking());
    EXPECT_FALSE(waiting.out->enabled());
    EXPECT_TRUE(waiting.prompt->scriptAktif);
    EXPECT_FALSE(waiting.urun->answered());
}

TEST(YuruMusteri, WithoutItsAgentOrAnimationControllerLogsOnceAndStaysWhereItWasCopied) {
    struct Case {
        const char* what;
        CustomerOptions options;
    };
    const Case cases[] = {{"no navigation agent", {.agent = false}}, {"no animation controller", {.animator = false}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        MarketWorld w;
        Customer c = w.addCustomer(k.options);
        const rs::Vec3 at = c.root->position();
        w.run(10);
        EXPECT_EQ(rs::log::historyCount(kWalkerMissingAgentError), 1);
        EXPECT_LT(rs::distance(c.root->position(), at), 1e-3f);
        EXPECT_FALSE(c.prompt->scriptAktif);
        EXPECT_FALSE(c.walking());
    }
}

TEST(YuruMusteri, WithAnEmptyEntryRouteNeverWalksAndNeverArrives) {
    MarketWorld w;
    Customer c = w.addCustomer({.entryRoute = false});
    w.run(10);
    EXPECT_FALSE(c.walking());
    EXPECT_FALSE(c.agent->isStopped());
    EXPECT_FALSE(c.prompt->scriptAktif);
    EXPECT_EQ(w.engine.store->getInt(kTutorialYayaKey, 0), 0);
}

TEST(MusteriBak, TestsTheLookOnlyWhileArmedAndOtherwiseLeavesThePromptAsItIs) {
    MarketWorld w;
    Customer c = w.addCustomer({.entryRoute = false, .at = {4, 0, 6}});
    rs::GameObject& eye = w.camera({4, 1.6f, 8}, {4, 1.2f, 6});
    w.steps(2);
    // Looked at within reach, but not armed: the prompt stays hidden.
    EXPECT_FALSE(c.attendCanvas->activeSelf());
    c.prompt->scriptAktif = true;
    w.steps(2);
    EXPECT_TRUE(c.attendCanvas->activeSelf());
    // Disarmed, looking away leaves it shown.
    c.prompt->scriptAktif = false;
    GameWorld::aim(eye, {4, 1.6f, 8}, {10, 1.6f, 8});
    w.steps(2);
    EXPECT_TRUE(c.attendCanvas->activeSelf());
    // Armed again and out of reach: hidden.
    c.prompt->scriptAktif = true;
    GameWorld::aim(eye, {4, 1.6f, 12}, {4, 1.2f, 6});
    w.steps(2);
    EXPECT_FALSE(c.attendCanvas->activeSelf());
}

TEST(YuruMusteri, AttendingOpensTheRequestAndTurnsTheCustomerToItsTargetAboutTheVerticalOnly) {
    MarketWorld w;
    rs::GameObject& eye = w.camera({4, 1.6f, 8}, {4, 1.2f, 6});
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    GameWorld::aim(eye, {4, 1.6f, 8}, c.root->position() + rs::Vec3{0, 1.2f, 0});
    w.steps(2);
    ASSERT_TRUE(c.attendCanvas->activeSelf());
    // The target stands off to one side and higher up.
    w.player->setPosition(c.root->position() + rs::Vec3{3, 2, 0});

    c.in->IlgilenMusteri();
    EXPECT_FALSE(c.attendCanvas->activeSelf());
    EXPECT_TRUE(c.panel->activeSelf());
    EXPECT_FALSE(c.prompt->scriptAktif);
    EXPECT_FALSE(c.status->activeSelf());
    w.steps(3);
    EXPECT_FALSE(c.attendCanvas->activeSelf());  // disarmed: the look no longer shows it

    // About 0.2 s with turnSpeed 5, then exactly facing the target, upright.
    const rs::Quat look = rs::Quat::lookRotation({1, 0, 0});
    w.steps(8);
    EXPECT_NEAR(yawOf(*c.root), 90, 0.01f);
    EXPECT_EQ(c.root->rotation(), look);
    EXPECT_NEAR(c.root->up().y, 1, 1e-5f);
}

TEST(YuruMusteriGeri, AfterTheAnswerWalksTheExitRouteAndRemovesTheCustomerAtItsEnd) {
    MarketWorld w;
    Customer c = w.addCustomer();
    ASSERT_TRUE(w.untilAtTill(c));
    c.urun->UrunNO();
    EXPECT_FALSE(c.in->enabled());
    EXPECT_TRUE(c.out->enabled());
    EXPECT_FALSE(c.agent->isStopped());
    EXPECT_TRUE(c.walking());
    EXPECT_FALSE(c.steps->mute);
    rs::ObjectRef customer(c.root);
    EXPECT_TRUE(w.runUntil([&] { return !customer; }, 30));
    EXPECT_EQ(rs::log::historyCount(kWalkerMissingAgentError), 0);
}

TEST(YuruMusteriGeri, WithAnEmptyExitRouteTheAnsweredCustomerStaysAtTheTillWalking) {
    MarketWorld w;
    Customer c = w.addCustomer({.exitRoute = false});
    ASSERT_TRUE(w.untilAtTill(c));
    c.urun->UrunNO();
    w.run(10);
    EXPECT_FALSE(c.gone());
    EXPECT_TRUE(c.walking());
    // Freed, the agent only finishes the last half metre to the till it was heading for.
    EXPECT_LT(horizontalDistance(c.root->position(), w.entry.back()->position()), 0.1f);
}

}  // namespace
}  // namespace game::test
