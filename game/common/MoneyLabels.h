// The money balance under "MoneyPara" and the heads-up money labels that show it.
// There is no money manager: each earner or spender reads the balance, writes the new one and
// rewrites the labels it holds with MoneyLabelRefresh.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"

namespace rs {
class KeyStore;
}

namespace game {

// Save key of the balance: integer, default 0. Written by every earner and spender.
inline constexpr const char* kMoneyKey = "MoneyPara";

// "{0:N0}" with a fixed English number format: digits grouped by three with commas, no
// decimals, a leading minus for negative values (1234567 -> "1,234,567").
std::string formatMoney(long long value);

// The balance plus `amount`, held at the 32-bit limits instead of wrapping around.
int addMoney(int balance, long long amount);

// Reads the balance, adds `amount` (saturating), writes it back and returns the new balance.
int earnMoney(rs::KeyStore& store, long long amount);

// MoneyLabelRefresh: writes `balance` formatted by "{0:N0}" into every label that is set.
void MoneyLabelRefresh(int balance, std::initializer_list<const rs::Link<rs::Label>*> labels);

}  // namespace game
