// The shelf tablet: restoring bought shelves, the money labels, the offline indicator, the
// twenty buys and their build sequences.
#include "game/purchases/MenuTablet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/OfflineIndicator.h"
#include "game/monetization/MonetizationKeys.h"
#include "game/common/CoinPurchase.h"
#include "game/common/NotEnoughPanel.h"
#include "game/common/PurchaseLinks.h"

namespace game {

// Numbers count from 1: 1 gives the first key, 20 the last, and 0 or 21 nullptr, which buyShelf()
// relies on to turn down a bad number. The keys name saved values, so changing one would lose that
// shelf for players who own it.
const char* MenuTablet::shelfKey(int n) {
    static constexpr std::array<const char*, kShelves> kKeys = {
        "FoodShelf1",  "FoodShelf2",  "FoodShelf3",  "FoodShelf4",  "FoodShelf5",
        "FoodShelf6",  "FoodShelf7",  "FoodShelf8",  "FoodShelf9",  "FoodShelf10",
        "FoodShelf11", "FoodShelf12", "FoodShelf13", "FoodShelf14", "FoodShelf15",
        "FoodShelf16", "FoodShelf17", "FoodShelf18", "FoodShelf19", "FoodShelf20"};
    return n >= 1 && n <= kShelves ? kKeys[static_cast<std::size_t>(n - 1)] : nullptr;
}

// One row per shelf, built on first use. The rows hold pointers to members, not objects, so one
// table serves every instance and is applied with this->*.
const std::array<MenuTablet::Shelf, MenuTablet::kShelves>& MenuTablet::shelves() {
// RS_SHELF(7) expands to the member pointers of FoodShelf7, FoodShelf7Tick and FoodShelf7Target,
// then the same three names as strings.
#define RS_SHELF(N)                                                                                   \
    Shelf{&MenuTablet::FoodShelf##N, &MenuTablet::FoodShelf##N##Tick, &MenuTablet::FoodShelf##N##Target, \
          "FoodShelf" #N, "FoodShelf" #N "Tick", "FoodShelf" #N "Target"}
    static const std::array<Shelf, kShelves> kTable = {
        RS_SHELF(1),  RS_SHELF(2),  RS_SHELF(3),  RS_SHELF(4),  RS_SHELF(5),  RS_SHELF(6),  RS_SHELF(7),
        RS_SHELF(8),  RS_SHELF(9),  RS_SHELF(10), RS_SHELF(11), RS_SHELF(12), RS_SHELF(13), RS_SHELF(14),
        RS_SHELF(15), RS_SHELF(16), RS_SHELF(17), RS_SHELF(18), RS_SHELF(19), RS_SHELF(20)};
#undef RS_SHELF
    return kTable;
}

// Shows owned shelves as finished: tick and shelf only, with no build sequence. An unowned shelf
// is skipped, so its objects keep their scene state.
void MenuTablet::onCreate() {
    for (int n = 1; n <= kShelves; ++n) {
        if (store().getInt(shelfKey(n), 0) != 1) continue;
        const Shelf& s = shelves()[static_cast<std::size_t>(n - 1)];
        switchLinked(*this, this->*s.tick, true, s.tickName);
        switchLinked(*this, this->*s.shelf, true, s.shelfName);
    }
}

void MenuTablet::onFirstFrame() {
    clickSes = object().get<rs::AudioSource>();
    refreshMoney();
}

void MenuTablet::onLateFrame() { OfflineIndicator(*this, InternetConnection); }

void MenuTablet::TabletAcc() { refreshMoney(); }

void MenuTablet::refreshMoney() {
    mevcutPara = readBalance(store());
    MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2});
}

void MenuTablet::NotEnoughCoins() {
    playLinked(*this, clickSes, "clickSes");
    NotEnoughPanel(*this, NotEnough, "NotEnough");
}

void MenuTablet::buyShelf(int n) {
    const char* key = shelfKey(n);
    if (!key) return;
    const int price = kPrices[static_cast<std::size_t>(n - 1)];
    const Shelf& s = shelves()[static_cast<std::size_t>(n - 1)];

    // Reads the stored balance again, since the tablet's copy may be out of date. A balance equal
    // to the price is enough: 2000 buys shelf 3, 1999 opens the panel.
    mevcutPara = readBalance(store());
    if (mevcutPara < price) {
        NotEnoughCoins();
        return;
    }
    if (store().getInt(kNoAdsKey, 0) == 0)
        if (Reklam* reklam = linked(*this, script, "script")) reklam->showInterstitialAd();
    store().setInt(key, 1);
    switchLinked(*this, this->*s.tick, true, s.tickName);
    playLinked(*this, clickSes, "clickSes");
    mevcutPara = deductPrice(store(), mevcutPara, price);
    MoneyLabelRefresh(readBalance(store()), {&paraText, &paraText2});
    switchLinked(*this, this->*s.shelf, true, s.shelfName);
    // Each buy starts its own routine, so the build sequences of several shelves can overlap.
    startRoutine(TargetBekle(n));
}

// Both n and the row stay valid across the waits: n is copied into the coroutine's frame and the
// table is static.
rs::Routine MenuTablet::TargetBekle(int n) {
    const Shelf& s = shelves()[static_cast<std::size_t>(n - 1)];
    switchLinked(*this, this->*s.target, true, s.targetName);
    playLinked(*this, BuySes, "BuySes");
    co_await rs::waitSeconds(kMarkerSoundDelay);
    playLinked(*this, BuildingSes, "BuildingSes");
    co_await rs::waitSeconds(kBuildSeconds);
    // The marker is looked up only after the waits, and nothing happens if the link yields no
    // object by then.
    if (rs::GameObject* marker = (this->*s.target).get()) marker->remove();
}

}  // namespace game
