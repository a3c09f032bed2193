// The saved game of a station that has bought everything: every buy point (pumps, ATMs,
// charging and wash bays, the house, both courts), the 20 market shelves, all staff, the four
// pump attendants (so cars are served without a player) and the dog; the tutorial is done and
// the game resumes in the world at the next load, as it does after a night's sleep. Benchmarks,
// long soak runs and scene checks start from it, so they all see the same busy station.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/KeyStore.h"

namespace support {

// Every integer key that a purchase or a hire sets to 1.
inline std::vector<std::string> everythingBoughtKeys() {
    std::vector<std::string> keys;
    auto numbered = [&](const char* stem, int first, int last) {
        for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
    };
    numbered("ATMBuy", 1, 5);
    numbered("ChargingBuy", 1, 6);
    numbered("PompaBuy", 1, 2);
    numbered("WashingBuy", 1, 2);
    numbered("FoodShelf", 1, 20);
    numbered("Bodyguard", 1, 2);
    for (const char* k : {"HouseBuy1", "Basketball1", "Soccer1", "EmployeeCasier", "Cleaner", "Dog1Buy", "EmployeePompaci",
                          "EmployeePompaci2", "EmployeePompaci3", "EmployeePompaci4"})
        keys.emplace_back(k);
    return keys;
}

// Asks the next load to resume in the world instead of the start menu.
inline void resumeInWorld(rs::KeyStore& store) { store.setInt("Uyuyor", 1); }

// Writes the bought station into `store` and asks the next load to resume in the world.
// Call it again before a reload that should resume in the world too (a sleep does the same).
inline void buyEverything(rs::KeyStore& store, int money = 100000) {
    for (const std::string& k : everythingBoughtKeys()) store.setInt(k, 1);
    store.setInt("MoneyPara", money);
    store.setInt("TutorialFirst", 1);
    store.setText("SavedText", "Roadside");
    resumeInWorld(store);
}

}  // namespace support
