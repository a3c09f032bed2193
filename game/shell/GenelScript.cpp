/*
 * Copies the stored balance once, 0 when none is saved, and fills the label from that copy.
 */
#include "game/shell/GenelScript.h"

#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"

namespace game {

void GenelScript::onFirstFrame() {
    paraMiktari = store().getInt(kMoneyKey, 0);
    GuncelleParaText();
}

void GenelScript::GuncelleParaText() { MoneyLabelRefresh(paraMiktari, {&paraText}); }

}  // namespace game
