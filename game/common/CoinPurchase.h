// CoinPurchase: the buy rule every spender of coins follows (buy points, the shelf tablet, the
// staff page, the dog). The balance is read from the store at the moment of buying, so coins
// earned while a zone, the tablet or a page stands open count; a short balance changes nothing;
// otherwise the owned key becomes 1 and the price comes off that same balance, which therefore
// never goes below 0. The store is not flushed here.
#pragma once

#include <functional>

namespace rs {
class KeyStore;
}

namespace game {

// The balance under "MoneyPara" now.
int readBalance(const rs::KeyStore& store);

// Stores `balance - price` under "MoneyPara" and returns it.
int deductPrice(rs::KeyStore& store, int balance, int price);

// The whole rule in the buy points' order: `balance` := the stored balance; below `price` runs
// `notEnough` and returns false; else writes 1 under `ownedKey`, deducts the price into
// `balance` and the store, runs `feedback` and returns true. The caller refreshes its labels
// and asks for the advert afterwards, in its own order.
bool CoinPurchase(rs::KeyStore& store, int price, const char* ownedKey, int& balance,
                  const std::function<void()>& notEnough, const std::function<void()>& feedback);

}  // namespace game
