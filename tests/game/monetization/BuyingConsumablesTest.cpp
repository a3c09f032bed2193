// The coin shop on the real coin-shop template: the nine packs registered in order, each pack's
// grant (coins, labels, panel, sound, the no-ads key), purchases before the store is ready,
// failed purchases and initialisations with their log lines, products that match no pack, the
// balance limit, the commit of a grant, and the shop panel's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/monetization/BuyingConsumables.h"
#include "game/monetization/MonetizationKeys.h"
#include "game/monetization/Reklam.h"
#include "tests/game/monetization/MonetizationFixture.h"
#include "tests/support/TestTypes.h"

namespace game::monetization_test {
namespace {

// The tests drive the shop through the scene's own components and read the results back from the
// key store, the labels, the panels and the log. A test that needs a clean balance replaces
// engine.store before it loads the scene, so that the scene starts from the new store.
class BuyingConsumablesTest : public MonetizationWorld {
protected:
    BuyingConsumables& shop() { return the<BuyingConsumables>(); }
    // Loads the scene and runs until the store has reported its initialisation.
    void loadReady() {
        load();
        // The extra tenth of a second carries the clock past the moment the store answers.
        // Purchases asked for before that moment start nothing, so tests that buy have to come
        // through here first.
        run(shopService().initializeSeconds + 0.1f);
        ASSERT_TRUE(shop().m_StoreController) << "the store is ready";
    }
    // Presses the pack's buy operation and answers the store's dialog with "Buy".
    void buy(int pack) {
        callBuy(pack);
        // Confirm only makes sense with a dialog open. A failed ASSERT in a helper returns from
        // the helper and not from the test, so the checks after the call still run.
        ASSERT_TRUE(shopService().dialogOpen()) << "pack " << pack;
        shopService().Confirm();
    }
    // As the pack's button calls it: by its registered name.
    void callBuy(int pack) {
        // Looks the operation up by name, the way a button's binding names it, so a pack whose
        // operation was not registered fails here even if its method exists. An unknown type gives
        // a null op and a failed check instead of a crash.
        const rs::TypeInfo* type = rs::TypeRegistry::instance().find("BuyingConsumables");
        const rs::OperationInfo* op = type ? type->operation("BuyCoin" + std::to_string(pack)) : nullptr;
        ASSERT_NE(op, nullptr) << "BuyCoin" << pack;
        op->call(shop(), "");
    }
    // An absent key reads as 0, so a store in which nothing was granted and one holding a balance
    // of 0 look the same to the tests.
    int money() { return store().getInt("MoneyPara", 0); }
    int noAds() { return store().getInt("NoAdsZelkOldu", 0); }
    const std::string& label(const char* id) { return component<rs::Label>(id).text; }
    bool active(const char* id) { return byId(id).activeSelf(); }
    int sounds() { return component<rs::AudioSource>("coinShop").playCount(); }
};

TEST_F(BuyingConsumablesTest, RegistersTheNineConsumablePacksInOrderAtTheFirstFrame) {
    load();
    EXPECT_TRUE(shopService().registeredProducts().empty()) << "not before the first frame";
    frame();
    const auto& products = shopService().registeredProducts();
    ASSERT_EQ(products.size(), 9u);
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(products[i].definition.id, "coin" + std::to_string(i + 1));
        EXPECT_EQ(products[i].definition.type, rs::ProductType::Consumable);
    }
    EXPECT_FALSE(shop().m_StoreController);
    run(shopService().initializeSeconds);
    EXPECT_TRUE(shop().m_StoreController);
    EXPECT_EQ(rs::log::historyCount("In-App Purchasing successfully initialized"), 1);
}

TEST_F(BuyingConsumablesTest, EachPackGrantsItsCoinsAndOnlyTheFourthToSeventhSwitchAdvertsOff) {
    struct Case {
        int pack;
        int coins;
        bool noAds;
    };
    // A coins value of 0 marks the packs that complete without granting anything. For 8 and 9 the
    // test then expects no panel, no sound and a label still at "0", yet the purchase is logged
    // and consumed like the others.
    const Case cases[] = {{1, 10000, false},  {2, 30000, false},  {3, 75000, false},   {4, 150000, true}, {5, 300000, true},
                          {6, 1000000, true}, {7, 5000000, true}, {8, 0, false},       {9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("coin" + std::to_string(c.pack));
        // Grants add to the saved balance and the no-ads key stays set, so each pack needs an
        // empty store. With a shared one, coin2 would end at 10000 + 30000 = 40000 and coin8 would
        // still show the no-ads key of the packs before it.
        engine.store = rs::KeyStore::inMemory();
        rs::log::clearHistory();
        loadReady();
        buy(c.pack);
        const bool granted = c.coins > 0;
        EXPECT_EQ(money(), c.coins);
        EXPECT_EQ(noAds(), c.noAds ? 1 : 0);
        EXPECT_EQ(active("coinShop/shopSuccess"), granted);
        EXPECT_EQ(sounds(), granted ? 1 : 0);
        EXPECT_EQ(label("hud.money"), granted ? formatMoney(c.coins) : "0");
        EXPECT_FALSE(active("coinShop/shopFail"));
        EXPECT_EQ(rs::log::historyCount("Purchase Complete - Product: coin" + std::to_string(c.pack)), 1);
        EXPECT_EQ(shopService().consumedCount(), 1) << "completed, never pending";
    }
}

TEST_F(BuyingConsumablesTest, BuyingCoin4FromNothingShowsTheGroupedBalanceAndEndsInterstitials) {
    loadReady();
    run(1);  // an interstitial is loaded by now
    // Makes sure an advert is really loaded before the purchase. Otherwise the checks at the end
    // could pass merely because there was nothing to show.
    ASSERT_TRUE(the<Reklam>().slotContent());
    buy(4);
    EXPECT_EQ(money(), 150000);
    EXPECT_EQ(label("hud.money"), "150,000");
    EXPECT_EQ(label("hud.money2"), "150,000");
    EXPECT_TRUE(active("coinShop/shopSuccess"));
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(noAds(), 1);
    the<Reklam>().showInterstitialAd();
    // Neither message may appear: the first would mean that the advert was shown, the second that
    // the call got as far as asking whether one was loaded. With the no-ads key set the request
    // has to end before both.
    EXPECT_FALSE(rs::log::historyContains("Showing interstitial ad."));
    EXPECT_FALSE(rs::log::historyContains("Interstitial ad is not ready yet."));
    EXPECT_FALSE(ads().interstitialOnScreen());
}

TEST_F(BuyingConsumablesTest, BuyingCoin1TwiceAddsTwentyThousandAndCelebratesEachTime) {
    store().setInt("MoneyPara", 0);
    loadReady();
    buy(1);
    // Without this the panel would still be open from the first purchase, and the check below
    // could not tell whether the second one opened it.
    byId("coinShop/shopSuccess").setActive(false);  // the player closes it
    buy(1);
    EXPECT_EQ(money(), 20000);
    EXPECT_EQ(label("hud.money"), "20,000");
    EXPECT_TRUE(active("coinShop/shopSuccess"));
    EXPECT_EQ(sounds(), 2);
}

TEST_F(BuyingConsumablesTest, TheGrantReadsTheBalanceAtThatMomentAndStopsAtTheLimit) {
    struct Case {
        int balance;
        int pack;
        int after;
    };
    // The first row is 1234 + 300000 = 301234, and the second shows that a negative balance is
    // added to as it stands: -500 + 10000 = 9500. In the last two the sum is larger than an int
    // can hold, so the balance has to stop at INT_MAX and not wrap to a negative number.
    const Case cases[] = {{1234, 5, 301234}, {-500, 1, 9500}, {INT_MAX - 5, 7, INT_MAX}, {INT_MAX, 1, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + coin" + std::to_string(c.pack));
        store().setInt("MoneyPara", 0);
        store().setInt("NoAdsZelkOldu", 1);  // a no-ads pack bought before: written 1 again
        loadReady();
        // Written after the scene is up, so a balance remembered from the start would show: the
        // first row would then give 0 + 300000 instead of 301234.
        store().setInt("MoneyPara", c.balance);  // earned or spent while the shop stood open
        buy(c.pack);
        EXPECT_EQ(money(), c.after);
        EXPECT_EQ(label("hud.money"), formatMoney(c.after));
        EXPECT_EQ(noAds(), 1);
    }
}

TEST_F(BuyingConsumablesTest, APressBeforeTheStoreIsReadyOrAfterItFailedStartsNoPurchase) {
    load();
    frame();
    shop().BuyCoin3();
    EXPECT_FALSE(shopService().dialogOpen());
    EXPECT_EQ(shopService().purchaseInProgress(), "");

    load();
    // Scripted after the load and before any frame runs, because the shop starts the
    // initialisation in its first frame. The second load gives the test a scene in which that has
    // not happened yet.
    shopService().scriptInitialize(rs::InitializationFailureReason::PurchasingUnavailable);
    run(1);
    ASSERT_FALSE(shop().m_StoreController);
    shop().BuyCoin3();
    run(1);
    EXPECT_FALSE(shopService().dialogOpen());
    EXPECT_EQ(money(), 0);
}

TEST_F(BuyingConsumablesTest, AFailedPurchaseShowsTheFailPanelLogsItsDetailsAndChangesNothing) {
    struct Case {
        const char* what;
        std::optional<rs::PurchaseFailureReason> scripted;  // nullopt: the player cancels the dialog
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"cancelled in the dialog", std::nullopt, "",
         "Purchase failed - Product: 'coin2', Purchase failure reason: UserCancelled, Purchase failure details: The player "
         "cancelled the purchase."},
        {"declined without details", rs::PurchaseFailureReason::PaymentDeclined, "",
         "Purchase failed - Product: 'coin2', Purchase failure reason: PaymentDeclined, Purchase failure details: "},
        {"declined with details", rs::PurchaseFailureReason::PaymentDeclined, "Card expired",
         "Purchase failed - Product: 'coin2', Purchase failure reason: PaymentDeclined, Purchase failure details: Card "
         "expired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.store = rs::KeyStore::inMemory();
        store().setInt("MoneyPara", 700);
        rs::log::clearHistory();
        loadReady();
        // The scripted answer must be in place before the purchase starts. Without one the store
        // opens its dialog and waits, and the Cancel below supplies the failure.
        if (c.scripted) shopService().scriptPurchase(c.scripted, c.message);
        shop().BuyCoin2();
        if (!c.scripted) shopService().Cancel();
        frame();
        EXPECT_TRUE(active("coinShop/shopFail"));
        EXPECT_FALSE(active("coinShop/shopSuccess"));
        const auto lines = rs::log::history();
        // Searches for an equal entry, not for a part of one, so the end of the line counts too.
        // With no message the line still ends in "details: " with its trailing space.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << "the whole line, exactly";
        EXPECT_EQ(money(), 700);
        EXPECT_EQ(noAds(), 0);
        EXPECT_EQ(sounds(), 0);
    }
}

TEST_F(BuyingConsumablesTest, ThePlainFailureFormOnlyLogs) {
    loadReady();
    rs::Product product;
    product.definition.id = "coin6";
    // Called directly with a bare reason, which picks the overload without details. Its log line
    // is worded differently from the detailed one, and the fail panel stays closed.
    shop().OnPurchaseFailed(product, rs::PurchaseFailureReason::ExistingPurchasePending);
    EXPECT_TRUE(rs::log::historyContains("Purchase failed - Product: 'coin6', PurchaseFailureReason: ExistingPurchasePending"));
    EXPECT_FALSE(active("coinShop/shopFail"));
}

TEST_F(BuyingConsumablesTest, AnInitialisationFailureIsLoggedWithItsReasonAndAnyDetails) {
    struct Case {
        rs::InitializationFailureReason reason;
        std::optional<std::string> message;
        const char* line;
    };
    const Case cases[] = {
        {rs::InitializationFailureReason::AppNotKnown, std::nullopt, "Purchasing failed to initialize. Reason: AppNotKnown."},
        {rs::InitializationFailureReason::PurchasingUnavailable, "Store offline",
         "Purchasing failed to initialize. Reason: PurchasingUnavailable. More details: Store offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rs::log::clearHistory();
        load();
        shopService().scriptInitialize(c.reason, c.message);
        run(1);
        const auto lines = rs::log::history();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_FALSE(rs::log::historyContains("successfully initialized"));
    }
    // The one-argument form does what the two-argument form does without a message.
    rs::log::clearHistory();
    shop().OnInitializeFailed(rs::InitializationFailureReason::NoProductsAvailable);
    // Compares the whole history, so the call must log exactly one line, with no "More details"
    // part. The history was cleared just before for this reason.
    EXPECT_EQ(rs::log::history(), std::vector<std::string>{"Purchasing failed to initialize. Reason: NoProductsAvailable."});
}

TEST_F(BuyingConsumablesTest, AProductMatchingNoPackCompletesWithoutAGrant) {
    loadReady();
    rs::Product product;
    product.definition.id = "Coin1";  // the comparison is exact
    EXPECT_EQ(shop().ProcessPurchase(rs::PurchaseEvent{product}), rs::PurchaseProcessingResult::Complete);
    EXPECT_TRUE(rs::log::historyContains("Purchase Complete - Product: Coin1"));
    EXPECT_EQ(money(), 0);
    EXPECT_FALSE(active("coinShop/shopSuccess"));
    EXPECT_EQ(sounds(), 0);
}

TEST_F(BuyingConsumablesTest, ThePackIdentifiersAreTheScenesToChange) {
    load();
    shop().coin1 = "gold.small";
    shop().coin2 = "gold.small";  // a repeated identifier grants the first pack it matches
    run(1);
    // The nine fields now hold eight different identifiers, and the shared one is registered once.
    // Buying it matches coin1 before coin2, so the grant is 10000 and not 30000.
    ASSERT_EQ(shopService().registeredProducts().size(), 8u);
    EXPECT_EQ(shopService().registeredProducts()[0].definition.id, "gold.small");
    buy(1);
    EXPECT_EQ(money(), 10000);
}

TEST_F(BuyingConsumablesTest, AGrantIsCommittedToStorageBeforeThePurchaseIsConsumed) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Removing the folder first clears what an earlier run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("roadside-shop-commit-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    engine.store = rs::KeyStore::open(dir);
    loadReady();
    buy(3);
    // A second connection sees only what was committed, as the next run after a kill would.
    EXPECT_EQ(rs::KeyStore::open(dir)->getInt("MoneyPara", 0), 75000);
    // Order matters: the scene that uses the store goes first, then the store itself, and the
    // files are deleted once nothing here holds them.
    world.reset();
    engine.store.reset();
    std::filesystem::remove_all(dir);
}

// The store hands a purchase over again when the game was killed after the grant's commit and
// before the consume: the coins and the purchase's id went into the same commit, so it is
// consumed without a second grant. Other purchases are granted as usual.
TEST_F(BuyingConsumablesTest, APurchaseHandedOverAgainAfterItsGrantIsConsumedWithoutASecondGrant) {
    loadReady();
    // Hands a purchase straight to the shop without the dialog, so the test chooses the
    // transaction id and can deliver the same one twice.
    const auto deliver = [&](const char* pack, std::string transaction) {
        rs::Product product;
        product.definition.id = pack;
        product.transactionId = std::move(transaction);
        return shop().ProcessPurchase(rs::PurchaseEvent{product});
    };
    EXPECT_EQ(deliver("coin1", "t-first"), rs::PurchaseProcessingResult::Complete);
    EXPECT_EQ(money(), 10000);
    EXPECT_EQ(deliver("coin1", "t-first"), rs::PurchaseProcessingResult::Complete);
    EXPECT_EQ(money(), 10000) << "the same purchase is granted once";
    // "t-firs" is the beginning of the granted "t-first". A plain text search through the saved
    // ids would take it for a known purchase and withhold the coins; ids have to be compared
    // whole.
    EXPECT_EQ(deliver("coin1", "t-firs"), rs::PurchaseProcessingResult::Complete);
    EXPECT_EQ(money(), 20000) << "an id that is part of a granted one is another purchase";

    // The latest grants stay recognised however many came before them.
    for (int i = 0; i < 40; ++i) deliver("coin2", "t-" + std::to_string(i));
    EXPECT_EQ(money(), 20000 + 40 * 30000);
    // Delivers the newest kGrantedPurchasesKept ids again, up to t-39, and expects no change. The
    // constant must not exceed 40 here: a negative i would form an id never delivered before,
    // which would be granted as a new purchase.
    for (int i = 40 - kGrantedPurchasesKept; i < 40; ++i) deliver("coin2", "t-" + std::to_string(i));
    EXPECT_EQ(money(), 20000 + 40 * 30000);
    EXPECT_EQ(deliver("coin8", "t-nothing"), rs::PurchaseProcessingResult::Complete);
}

// Storage that refuses the grant's commit: the purchase is left pending, so the store keeps it
// and hands it over again, and that second delivery grants nothing more in this run.
TEST_F(BuyingConsumablesTest, AGrantStorageRefusedLeavesThePurchasePendingAndIsNotGrantedTwice) {
    rs::fixture::TempAssets blocked;
    // A regular file stands where the save folder's parent should be, so the folder can't be
    // created. The store then works in memory with an empty path, and commits are refused.
    const auto notADirectory = blocked.dir() / "file";
    std::ofstream(notADirectory) << "x";
    engine.store = rs::KeyStore::open(notADirectory / "save");
    ASSERT_TRUE(engine.store->path().empty()) << "the store runs in memory, unsaved";
    loadReady();
    rs::Product product;
    product.definition.id = "coin3";
    product.transactionId = "t-refused";
    EXPECT_EQ(shop().ProcessPurchase(rs::PurchaseEvent{product}), rs::PurchaseProcessingResult::Pending);
    EXPECT_EQ(money(), 75000);
    // The coins already stand in the running game's balance, so the second delivery must leave it
    // at 75000 and not raise it to 150000. The answer is still Pending, because the grant has not
    // reached storage.
    EXPECT_EQ(shop().ProcessPurchase(rs::PurchaseEvent{product}), rs::PurchaseProcessingResult::Pending);
    EXPECT_EQ(money(), 75000);
    world.reset();
    engine.store.reset();
}

TEST_F(BuyingConsumablesTest, TheShopButtonOpensNinePackButtonsBoundInOrder) {
    loadReady();
    EXPECT_FALSE(active("coinShop/shopPanel"));
    EXPECT_TRUE(component<rs::Button>("hud.shopButton").invoke());
    EXPECT_TRUE(active("coinShop/shopPanel"));
    for (int pack = 1; pack <= 9; ++pack) {
        SCOPED_TRACE(pack);
        const rs::Button& b = component<rs::Button>("coinShop/coin" + std::to_string(pack) + "Button");
        // The binding is compared as text and target, which catches two buttons swapped in the
        // scene. Pressing one of them, as done below for coin5, would not reveal a mix-up among
        // the others.
        EXPECT_EQ(b.operation, "BuyingConsumables.BuyCoin" + std::to_string(pack));
        EXPECT_EQ(b.target.get(), &byId("coinShop"));
        EXPECT_EQ(b.interactable, pack <= 7) << "packs that grant nothing are not offered";
    }
    EXPECT_TRUE(component<rs::Button>("coinShop/coin5Button").invoke());
    EXPECT_TRUE(shopService().dialogOpen());
    shopService().Confirm();
    EXPECT_EQ(money(), 300000);
    EXPECT_TRUE(component<rs::Button>("coinShop/shopSuccessOk").invoke());
    EXPECT_FALSE(active("coinShop/shopSuccess"));
    EXPECT_TRUE(component<rs::Button>("coinShop/shopClose").invoke());
    EXPECT_FALSE(active("coinShop/shopPanel"));
}

}  // namespace
}  // namespace game::monetization_test
