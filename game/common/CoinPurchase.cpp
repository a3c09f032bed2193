// The buy rule: test and deduct on the balance as stored at the press.
#include "game/common/CoinPurchase.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"

namespace game {

int readBalance(const rs::KeyStore& store) { return store.getInt(kMoneyKey, 0); }

int deductPrice(rs::KeyStore& store, int balance, int price) {
    // The test before every deduction keeps balance >= price, so this cannot overflow.
    const int rest = balance - price;
    store.setInt(kMoneyKey, rest);
    return rest;
}

bool CoinPurchase(rs::KeyStore& store, int price, const char* ownedKey, int& balance,
                  const std::function<void()>& notEnough, const std::function<void()>& feedback) {
    balance = readBalance(store);
    if (balance < price) {
        if (notEnough) notEnough();
        return false;
    }
    store.setInt(ownedKey, 1);
    balance = deductPrice(store, balance, price);
    if (feedback) feedback();
    return true;
}

}  // namespace game
