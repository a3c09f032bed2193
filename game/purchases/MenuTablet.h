// MenuTablet: the in-game tablet on which the player buys the market's twenty food shelves.
// A buy spends the shelf's fixed price by the buy rule (asking for an interstitial first, while
// adverts are allowed), records the shelf under "FoodShelfN", ticks its entry, switches the
// shelf on in the market and runs a nine-second build sequence with the shelf's marker and two
// sounds. The creation step shows the shelves and ticks bought before. Opening the tablet
// refreshes the money labels; late in each frame the offline indicator follows the network.
//
// The behaviour belongs on an object that stays on while the tablet's panel opens and closes:
// build sequences end when their object is switched off, and a marker whose sequence ended
// early would stay on for good.
#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Widgets.h"
#include "game/monetization/Reklam.h"

namespace game {

class MenuTablet : public rs::Behaviour {
    RS_COMPONENT(MenuTablet)
public:
    static constexpr int kShelves = 20;
    static constexpr float kMarkerSoundDelay = 1.0f;  // scaled seconds from the buy sound to the building sound
    static constexpr float kBuildSeconds = 8.0f;      // then this long until the marker goes
    // The shelves' prices, shelf 1 first. They do not grow with the number.
    static constexpr std::array<int, kShelves> kPrices = {200, 500, 2000, 5000, 10000, 3000, 500, 2000, 5000, 10000, 1000, 2000, 500, 500, 15000, 500, 2000, 5000, 5000, 5000};

    rs::ObjectRef InternetConnection;      // the offline indicator
    rs::Link<rs::Label> paraText, paraText2;
    rs::Link<rs::AudioSource> BuySes;      // shared by all twenty shelves
    rs::Link<rs::AudioSource> BuildingSes; // shared by all twenty shelves
    int mevcutPara = 0;                    // the tablet's copy of the balance
    rs::ObjectRef NotEnough;               // the not-enough panel
    rs::Link<Reklam> script;               // the interstitial advert behaviour
    // Per shelf: the shelf in the market, the tick on the tablet's entry, the build marker.
    rs::ObjectRef FoodShelf1, FoodShelf1Tick, FoodShelf1Target;
    rs::ObjectRef FoodShelf2, FoodShelf2Tick, FoodShelf2Target;
    rs::ObjectRef FoodShelf3, FoodShelf3Tick, FoodShelf3Target;
    rs::ObjectRef FoodShelf4, FoodShelf4Tick, FoodShelf4Target;
    rs::ObjectRef FoodShelf5, FoodShelf5Tick, FoodShelf5Target;
    rs::ObjectRef FoodShelf6, FoodShelf6Tick, FoodShelf6Target;
    rs::ObjectRef FoodShelf7, FoodShelf7Tick, FoodShelf7Target;
    rs::ObjectRef FoodShelf8, FoodShelf8Tick, FoodShelf8Target;
    rs::ObjectRef FoodShelf9, FoodShelf9Tick, FoodShelf9Target;
    rs::ObjectRef FoodShelf10, FoodShelf10Tick, FoodShelf10Target;
    rs::ObjectRef FoodShelf11, FoodShelf11Tick, FoodShelf11Target;
    rs::ObjectRef FoodShelf12, FoodShelf12Tick, FoodShelf12Target;
    rs::ObjectRef FoodShelf13, FoodShelf13Tick, FoodShelf13Target;
    rs::ObjectRef FoodShelf14, FoodShelf14Tick, FoodShelf14Target;
    rs::ObjectRef FoodShelf15, FoodShelf15Tick, FoodShelf15Target;
    rs::ObjectRef FoodShelf16, FoodShelf16Tick, FoodShelf16Target;
    rs::ObjectRef FoodShelf17, FoodShelf17Tick, FoodShelf17Target;
    rs::ObjectRef FoodShelf18, FoodShelf18Tick, FoodShelf18Target;
    rs::ObjectRef FoodShelf19, FoodShelf19Tick, FoodShelf19Target;
    rs::ObjectRef FoodShelf20, FoodShelf20Tick, FoodShelf20Target;
    void onCreate() override;
    void onFirstFrame() override;
    void onLateFrame() override;

    // Scene-bound: the button that opens the tablet.
    void TabletAcc();
    // Scene-bound: click and the not-enough panel; every short buy calls it.
    void NotEnoughCoins();
    // Scene-bound buys, one per shelf.
    void FoodShelf1Buy() { buyShelf(1); }
    void FoodShelf2Buy() { buyShelf(2); }
    void FoodShelf3Buy() { buyShelf(3); }
    void FoodShelf4Buy() { buyShelf(4); }
    void FoodShelf5Buy() { buyShelf(5); }
    void FoodShelf6Buy() { buyShelf(6); }
    void FoodShelf7Buy() { buyShelf(7); }
    void FoodShelf8Buy() { buyShelf(8); }
    void FoodShelf9Buy() { buyShelf(9); }
    void FoodShelf10Buy() { buyShelf(10); }
    void FoodShelf11Buy() { buyShelf(11); }
    void FoodShelf12Buy() { buyShelf(12); }
    void FoodShelf13Buy() { buyShelf(13); }
    void FoodShelf14Buy() { buyShelf(14); }
    void FoodShelf15Buy() { buyShelf(15); }
    void FoodShelf16Buy() { buyShelf(16); }
    void FoodShelf17Buy() { buyShelf(17); }
    void FoodShelf18Buy() { buyShelf(18); }
    void FoodShelf19Buy() { buyShelf(19); }
    void FoodShelf20Buy() { buyShelf(20); }
    // Buys shelf `n` (1..20) at its price; any other number does nothing.
    void buyShelf(int n);

    // The shelf key of shelf `n`: "FoodShelf" followed by n.
    static const char* shelfKey(int n);

private:
    struct Shelf {
        rs::ObjectRef MenuTablet::*shelf;
        rs::ObjectRef MenuTablet::*tick;
        rs::ObjectRef MenuTablet::*target;
        const char *shelfName, *tickName, *targetName;  // the field names, for the log
    };
    static const std::array<Shelf, kShelves>& shelves();

    // The build sequence of one shelf (TargetBekle, TargetBekle2 ... TargetBekle20).
    rs::Routine TargetBekle(int n);
    void refreshMoney();

    rs::Link<rs::AudioSource> clickSes;    // the sound source on the tablet's own object
};

}  // namespace game
