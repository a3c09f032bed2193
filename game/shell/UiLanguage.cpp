/*
 * Maps a stored language value to a valid table index: 8 stays 8, while 9 and -1 become 0.
 */
#include "game/shell/UiLanguage.h"

#include "engine/platform/KeyStore.h"

namespace game {

int UiLanguage(int storedValue) { return storedValue >= 0 && storedValue < kLanguageCount ? storedValue : 0; }

int UiLanguage(const rs::KeyStore& store) { return UiLanguage(store.getInt(kLanguageKey, 0)); }

}  // namespace game
