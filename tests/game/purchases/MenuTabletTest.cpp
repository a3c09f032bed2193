// The shelf tablet: the twenty prices and keys, the not-enough click, the advert before the
// record and its no-ads gate, the restore at load, the build sequences and the offline
// indicator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/purchases/MenuTablet.h"
#include "tests/game/purchases/PurchasesFixture.h"

namespace game::test {
namespace {

// Buys shelves from a tablet page and checks prices, stored keys, sounds, advert requests, marker
// timing and the restore. Tablet creates its objects with the world still loading, so a test can
// seed the store before load() runs the creation step and a first frame. Links and purchases go
// through the TypeRegistry by names built from the shelf number, which tests the registered names
// along with the behaviour. After that setBalance writes the store, buy(n) presses, and run()
// moves time through the build sequence.
struct Tablet : PurchaseWorld {
    MenuTablet* tablet = nullptr;
    rs::AudioSource* click = nullptr;
    rs::AudioSource* buySes = nullptr;
    rs::AudioSource* buildingSes = nullptr;
    rs::GameObject* notEnough = nullptr;
    rs::GameObject* offline = nullptr;
    std::vector<rs::GameObject*> shelf, tick, marker;  // index 0 is shelf 1

    Tablet() {
        // Opened before any object exists, so the creation step waits for finishLoading and finds
        // the links below already filled.
        w.world.beginLoading();
        rs::GameObject& o = on("Tablet");
        click = &o.add<rs::AudioSource>();
        tablet = &o.add<MenuTablet>();
        buySes = &sound("BuySes");
        buildingSes = &sound("BuildingSes");
        notEnough = &off("NotEnough");
        offline = &off("Offline");
        tablet->paraText = money;
        tablet->paraText2 = money2;
        tablet->BuySes = buySes;
        tablet->BuildingSes = buildingSes;
        tablet->NotEnough = notEnough;
        tablet->InternetConnection = offline;
        tablet->script = reklam;
        // Fills three links per shelf by registered field name: n = 3 gives FoodShelf3,
        // FoodShelf3Tick and FoodShelf3Target. The casts below hold only while those fields are
        // declared as rs::ObjectRef.
        const rs::TypeInfo* info = rs::TypeRegistry::instance().find("MenuTablet");
        for (int n = 1; n <= MenuTablet::kShelves; ++n) {
            const std::string f = "FoodShelf" + std::to_string(n);
            shelf.push_back(&off(f));
            tick.push_back(&off(f + "Tick"));
            marker.push_back(&off(f + "Target"));
            *static_cast<rs::ObjectRef*>(info->field(f)->ptr(*tablet)) = shelf.back();
            *static_cast<rs::ObjectRef*>(info->field(f + "Tick")->ptr(*tablet)) = tick.back();
            *static_cast<rs::ObjectRef*>(info->field(f + "Target")->ptr(*tablet)) = marker.back();
        }
        // Pins the network answer to online, so results do not depend on the machine running the
        // tests.
        w.engine.platform->setNetworkOverride(true);
    }
    // Runs the creation step, then one frame, and clears the log last so that adverts() starts at
    // zero for the purchases that follow.
    void load() {
        w.world.finishLoading();
        w.steps(1);
        rs::log::clearHistory();
    }
    // Calls the operation by its registered name, FoodShelf7Buy for n = 7, as a bound button
    // would. ASSERT_NE returns from this helper alone, so after a missing operation the calling
    // test still carries on.
    void buy(int n) {
        const rs::OperationInfo* op =
            rs::TypeRegistry::instance().find("MenuTablet")->operation("FoodShelf" + std::to_string(n) + "Buy");
        ASSERT_NE(op, nullptr);
        op->call(*tablet, "");
    }
};

// Index 0 is shelf 1, so the dearest shelf, number 15, is kPrices[14] = 15000.
const int kPrices[MenuTablet::kShelves] = {200,  500,  2000, 5000, 10000, 3000, 500,   2000, 5000, 10000,
                                           1000, 2000, 500,  500,  15000, 500,  2000, 5000, 5000, 5000};

TEST(MenuTablet, EachShelfBuysAtExactlyItsPriceAndNotOneCoinBelow) {
    int total = 0;
    for (int n = 1; n <= MenuTablet::kShelves; ++n) {
        SCOPED_TRACE("shelf " + std::to_string(n));
        const int price = kPrices[n - 1];
        total += price;
        // A new world for each shelf keeps sound counts, log lines and earlier purchases from
        // leaking into the next pass.
        Tablet t;
        t.load();
        const std::string key = "FoodShelf" + std::to_string(n);

        // The refused press comes first, with 199 coins for shelf 1, and the accepted one follows
        // on the same tablet, so a refusal must leave nothing behind that blocks a later buy.
        t.setBalance(price - 1);
        t.buy(n);
        EXPECT_TRUE(t.notEnough->activeSelf());
        EXPECT_EQ(t.click->playCount(), 1);
        EXPECT_FALSE(t.store().peek(key).has_value());
        EXPECT_EQ(t.balance(), price - 1);
        EXPECT_FALSE(t.shelf[n - 1]->activeSelf());
        EXPECT_FALSE(t.tick[n - 1]->activeSelf());
        EXPECT_FALSE(t.marker[n - 1]->activeSelf());
        EXPECT_EQ(t.buySes->playCount(), 0);
        EXPECT_EQ(t.adverts(), 0);

        t.setBalance(price);
        t.buy(n);
        EXPECT_EQ(t.store().getInt(key, 0), 1);
        EXPECT_EQ(t.balance(), 0);
        EXPECT_EQ(t.tablet->mevcutPara, 0);
        EXPECT_EQ(t.money->text, "0");
        EXPECT_EQ(t.money2->text, "0");
        EXPECT_TRUE(t.shelf[n - 1]->activeSelf());
        EXPECT_TRUE(t.tick[n - 1]->activeSelf());
        EXPECT_TRUE(t.marker[n - 1]->activeSelf());
        // The click plays on both presses, refused and accepted, and so reaches 2, while the buy
        // sound belongs to the accepted press alone.
        EXPECT_EQ(t.click->playCount(), 2);
        EXPECT_EQ(t.buySes->playCount(), 1);
        EXPECT_EQ(t.adverts(), 1);
        for (int other = 1; other <= MenuTablet::kShelves; ++other) {
            if (other != n) {
                EXPECT_FALSE(t.shelf[other - 1]->activeSelf()) << other;
            }
        }
    }
    // Guards the table itself: a price changed in both the game and kPrices would still pass the
    // loop, but it would move this sum unless another change offset it.
    EXPECT_EQ(total, 74700);
}

TEST(MenuTablet, TheBuildSequenceShowsTheMarkerNineSecondsWithTheBuildingSoundAfterOne) {
    Tablet t;
    t.load();
    t.setBalance(10000);
    t.buy(7);
    // Held as an ObjectRef because the marker is destroyed during the test: the reference then
    // reads as empty, where the raw pointer in the vector would dangle.
    rs::ObjectRef marker = t.marker[6];
    EXPECT_EQ(t.buySes->playCount(), 1);
    EXPECT_EQ(t.buildingSes->playCount(), 0);
    // The checks sit on both sides of the one-second mark, at 0.98 s and then at 1.02 s.
    t.w.run(0.98f);
    EXPECT_EQ(t.buildingSes->playCount(), 0);
    t.w.run(0.04f);
    EXPECT_EQ(t.buildingSes->playCount(), 1);
    // 1.02 + 7.94 = 8.96 s, just short of nine; the 0.06 s below carries the clock to 9.02 s.
    t.w.run(7.94f);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->activeSelf());
    t.w.run(0.06f);
    EXPECT_FALSE(marker) << "the marker is removed nine seconds after the buy";
    EXPECT_TRUE(t.shelf[6]->activeSelf());
}

TEST(MenuTablet, TwoShelvesBoughtCloseTogetherEachLoseTheirMarkerNineSecondsAfterTheirOwnBuy) {
    Tablet t;
    t.load();
    t.setBalance(1000);
    t.buy(1);
    // Shelf 2 is bought at 4 s, so the markers are due to go at 9 s and 13 s. The checks fall at
    // 8.9, 9.1, 12.9 and 13.1 s, which would catch a second buy that restarted or cut short the
    // first sequence.
    t.w.run(4);
    t.buy(2);
    EXPECT_EQ(t.buySes->playCount(), 2) << "the shared buy sound plays again";
    rs::ObjectRef first = t.marker[0], second = t.marker[1];
    t.w.run(4.9f);
    EXPECT_TRUE(first);
    t.w.run(0.2f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    t.w.run(3.8f);
    EXPECT_TRUE(second);
    t.w.run(0.2f);
    EXPECT_FALSE(second);
    EXPECT_EQ(t.buildingSes->playCount(), 2);
    // 1000 - 200 - 500 = 300.
    EXPECT_EQ(t.balance(), 300);
}

TEST(MenuTablet, BuyingAnOwnedShelfAgainAfterItsBuildPaysAgainWithoutAMarker) {
    Tablet t;
    t.load();
    t.setBalance(500);
    t.buy(1);
    // Goes past the ninth second, so the marker of the first buy is already gone when the shelf is
    // bought again.
    t.w.run(9.5f);
    t.buy(1);
    // 500 - 200 - 200 = 100: owning the shelf does not block the press or make it free.
    EXPECT_EQ(t.balance(), 100);
    EXPECT_EQ(t.store().getInt("FoodShelf1", 0), 1);
    EXPECT_EQ(t.buySes->playCount(), 2);
    t.w.run(9.5f);
    EXPECT_FALSE(rs::log::historyContains("FoodShelf1Target bağlı değil")) << "a removed marker is expected, not a fault";
}

TEST(MenuTablet, WithAdvertsOffABuyAsksForNoAdvertAndOtherwiseRunsTheSameSteps) {
    Tablet t;
    // The flag is the one thing that differs from an ordinary buy; shelf 3 costs 2000, so 2500
    // must still leave 500.
    t.store().setInt("NoAdsZelkOldu", 1);
    t.load();
    t.setBalance(2500);
    t.buy(3);
    EXPECT_EQ(t.adverts(), 0);
    EXPECT_EQ(t.store().getInt("FoodShelf3", 0), 1);
    EXPECT_EQ(t.balance(), 500);
    EXPECT_TRUE(t.shelf[2]->activeSelf());
    EXPECT_TRUE(t.marker[2]->activeSelf());
}

// Only exactly 1 counts as owned here, unlike the staff page, where 2 also reads as hired. The
// loop checks right after finishLoading with no frame run, so the restore has to be complete
// before the first frame.
TEST(MenuTablet, TheCreationStepShowsExactlyTheShelvesWhoseKeyIsOne) {
    Tablet t;
    t.store().setInt("FoodShelf1", 1);
    t.store().setInt("FoodShelf20", 1);
    t.store().setInt("FoodShelf5", 2);
    t.store().setInt("FoodShelf6", -1);
    t.w.world.finishLoading();
    for (int n = 1; n <= MenuTablet::kShelves; ++n) {
        const bool owned = n == 1 || n == 20;
        EXPECT_EQ(t.shelf[n - 1]->activeSelf(), owned) << n;
        EXPECT_EQ(t.tick[n - 1]->activeSelf(), owned) << n;
        // The marker belongs to the build sequence of a fresh buy, so an owned shelf comes back
        // without one.
        EXPECT_FALSE(t.marker[n - 1]->activeSelf()) << n;
    }
    // Two frames give a late sound or advert the chance to appear; the restore must stay silent.
    t.w.steps(2);
    EXPECT_EQ(t.click->playCount(), 0);
    EXPECT_EQ(t.buySes->playCount(), 0);
    EXPECT_EQ(t.adverts(), 0);
    // A shelf whose key held 2 buys as any other and then holds 1.
    t.setBalance(10000);
    t.buy(5);
    EXPECT_EQ(t.store().getInt("FoodShelf5", 0), 1);
}

TEST(MenuTablet, OpeningTheTabletShowsCoinsEarnedSinceAndTheOfflineIndicatorFollowsTheNetwork) {
    Tablet t;
    t.setBalance(50);
    t.load();
    EXPECT_EQ(t.money->text, "50");
    // Writes the store behind the tablet's back. The new amount has to be picked up by TabletAcc,
    // both in mevcutPara and in the two labels.
    t.setBalance(4321);
    t.tablet->TabletAcc();
    EXPECT_EQ(t.tablet->mevcutPara, 4321);
    EXPECT_EQ(t.money->text, "4,321");
    EXPECT_EQ(t.money2->text, "4,321");

    EXPECT_FALSE(t.offline->activeSelf());
    t.w.engine.platform->setNetworkOverride(false);
    // One frame is enough for the indicator to follow the new network answer, in both directions.
    t.w.steps(1);
    EXPECT_TRUE(t.offline->activeSelf());
    t.w.engine.platform->setNetworkOverride(true);
    t.w.steps(1);
    EXPECT_FALSE(t.offline->activeSelf());
}

}  // namespace
}  // namespace game::test
