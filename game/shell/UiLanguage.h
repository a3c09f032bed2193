// The language value under "Language" and the texts that code writes in nine languages.
// 0 English, 1 Turkish, 2 Portuguese, 3 German, 4 Indonesian, 5 French, 6 Spanish, 7 Romanian,
// 8 Russian; any other value reads as English.
#pragma once

#include <array>
#include <string>

namespace rs {
class KeyStore;
}

namespace game {

// Save key of the language: integer, default 0. Written by ChangeLanguage; read by the pump
// status texts, the market customers and the beggar.
inline constexpr const char* kLanguageKey = "Language";
inline constexpr int kLanguageCount = 9;

using LanguageTexts = std::array<const char*, kLanguageCount>;

// The language index for a stored value: 0..8 stay, anything else is English (0).
int UiLanguage(int storedValue);
// Reads "Language" from the store and applies UiLanguage.
int UiLanguage(const rs::KeyStore& store);

// The text of `texts` for a stored language value (English for values out of range).
inline const char* pickText(const LanguageTexts& texts, int storedValue) { return texts[UiLanguage(storedValue)]; }

// The status text of a waiting fuel car or market customer.
inline constexpr LanguageTexts WaitingStatusTexts = {
    "Waiting ...", "Bekliyor ...", "Esperando ...", "Warten ...", "Menunggu ...",
    "En attente ...", "Esperando ...", "Așteptând ...", "Ожидающий ...",
};

}  // namespace game
