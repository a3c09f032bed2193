// Money formatting and the saturating balance arithmetic.
#include "game/common/MoneyLabels.h"

#include <climits>

#include "engine/platform/KeyStore.h"

namespace game {

std::string formatMoney(long long value) {
    bool negative = value < 0;
    // Negated in unsigned arithmetic, because the smallest long long has no positive counterpart
    // and negating it directly would overflow.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
        // (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

int addMoney(int balance, long long amount) {
    // Widened first, so 2147483647 plus 5 is held exactly and then clamped to 2147483647.
    long long sum = static_cast<long long>(balance) + amount;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

int earnMoney(rs::KeyStore& store, long long amount) {
    int balance = addMoney(store.getInt(kMoneyKey, 0), amount);
    store.setInt(kMoneyKey, balance);
    return balance;
}

// Empty links are skipped, but the pointers in the list must not be null.
void MoneyLabelRefresh(int balance, std::initializer_list<const rs::Link<rs::Label>*> labels) {
    std::string text = formatMoney(balance);
    for (const auto* link : labels)
        if (rs::Label* label = link->get()) label->text = text;
}

}  // namespace game
