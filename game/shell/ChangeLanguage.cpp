// The nine language buttons: click, store the language, reload the scene.
#include "game/shell/ChangeLanguage.h"

#include "engine/platform/KeyStore.h"
#include "game/common/ReloadActiveScene.h"
#include "game/shell/UiLanguage.h"

namespace game {

void ChangeLanguage::choose(int language) {
    // A missing click only warns; the language still changes.
    if (rs::AudioSource* click = ses.get()) click->play();
    else warnOnce("ses", "ChangeLanguage: ses is not linked");
    // Stored before the reload, so that the new scene's texts read the new value.
    store().setInt(kLanguageKey, language);
    ReloadActiveScene(world());
}

// These numbers are what gets saved. Renumbering would switch the language of existing saves: a
// stored 4 means ChangeLangEndonez.
void ChangeLanguage::ChangeLangEN() { choose(0); }
void ChangeLanguage::ChangeLangTR() { choose(1); }
void ChangeLanguage::ChangeLangPortekiz() { choose(2); }
void ChangeLanguage::ChangeLangAlmanca() { choose(3); }
void ChangeLanguage::ChangeLangEndonez() { choose(4); }
void ChangeLanguage::ChangeLangFransızca() { choose(5); }
void ChangeLanguage::ChangeLangIspanyolca() { choose(6); }
void ChangeLanguage::ChangeLangRomanca() { choose(7); }
void ChangeLanguage::ChangeLangRusca() { choose(8); }

}  // namespace game
