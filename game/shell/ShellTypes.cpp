// The game shell's behaviour classes and their scene fields and operations.
#include "game/shell/ShellTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/shell/ButtonActions.h"
#include "game/shell/ChangeLanguage.h"
#include "game/shell/DontDestroyOnLoadd.h"
#include "game/shell/FPSCounter.h"
#include "game/shell/Garage.h"
#include "game/shell/LanguageZelk.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SettingsZelk.h"
#include "game/shell/TargetKaybol.h"
#include "game/shell/TutorialBenzinName.h"

namespace game {

using rs::Required;

// Each string is the name a scene uses for a field or operation, paired with the C++ member it
// reaches. The compiler checks the member pointer but not the string, so a renamed member needs a
// new pointer here while its string has to stay as the scenes spell it. Members must be accessible
// from this function, so a private helper such as TutorialBenzinName::writeSigns cannot be listed.
void registerShellTypes() {
    // Bound by reference so that the entries go into the registry instance() returns; plain auto
    // would ask for a copy.
    auto& r = rs::TypeRegistry::instance();

    r.add<Garage>()
        .field("loading", &Garage::loading, Required)
        .field("blackScreen", &Garage::blackScreen, Required)
        .field("GarajSahnesi", &Garage::GarajSahnesi, Required)
        .field("OyunSahnesi", &Garage::OyunSahnesi, Required)
        .field("OyunCanvas", &Garage::OyunCanvas, Required)
        .field("Tutorial", &Garage::Tutorial, Required)
        .field("oyuncuCamera", &Garage::oyuncuCamera, Required)
        .op("PlayBas", &Garage::PlayBas)
        .op("KameraFarIncrease", &Garage::KameraFarIncrease)
        .op("ChatGir", &Garage::ChatGir);
    r.add<LoadingScreen>()
        .field("loadingIcon", &LoadingScreen::loadingIcon, Required)
        .field("rotationSpeed", &LoadingScreen::rotationSpeed);
    // benzinlikText4 carries no Required because the class never writes it, and disableOlacaklar
    // is a list that may hold empty entries. The two operations are the entry points of the name
    // field's change event and the OK button.
    r.add<TutorialBenzinName>()
        .field("inputField", &TutorialBenzinName::inputField, Required)
        .field("benzinlikText1", &TutorialBenzinName::benzinlikText1, Required)
        .field("benzinlikText2", &TutorialBenzinName::benzinlikText2, Required)
        .field("benzinlikText3", &TutorialBenzinName::benzinlikText3, Required)
        .field("benzinlikText4", &TutorialBenzinName::benzinlikText4)
        .field("blackScreen", &TutorialBenzinName::blackScreen, Required)
        .field("disableOlacaklar", &TutorialBenzinName::disableOlacaklar)
        .op("UpdateText", &TutorialBenzinName::UpdateText)
        .op("BenzinNameOK", &TutorialBenzinName::BenzinNameOK);
    // Nothing to set or bind: the class reacts to its trigger zone and compares against a tag
    // fixed in code.
    r.add<TargetKaybol>();
    r.add<DontDestroyOnLoadd>();

    // Tutorial, benzinlikText4, OffScreen, paraText2, BuySes and mevcutPara are the entries
    // without Required. The benzinlikText names also appear under TutorialBenzinName, but each
    // add() describes its own class, so a sign has to be linked in both places.
    r.add<SettingsZelk>()
        .field("sesSlider", &SettingsZelk::sesSlider, Required)
        .field("Tutorial", &SettingsZelk::Tutorial)
        .field("benzinlikText1", &SettingsZelk::benzinlikText1, Required)
        .field("benzinlikText2", &SettingsZelk::benzinlikText2, Required)
        .field("benzinlikText3", &SettingsZelk::benzinlikText3, Required)
        .field("benzinlikText4", &SettingsZelk::benzinlikText4)
        .field("OffScreen", &SettingsZelk::OffScreen)
        .field("GarajSahne", &SettingsZelk::GarajSahne, Required)
        .field("OyunSahne", &SettingsZelk::OyunSahne, Required)
        .field("tickSound", &SettingsZelk::tickSound, Required)
        .field("lowImg", &SettingsZelk::lowImg, Required)
        .field("medImg", &SettingsZelk::medImg, Required)
        .field("highImg", &SettingsZelk::highImg, Required)
        .field("ultraImg", &SettingsZelk::ultraImg, Required)
        .field("Kalite", &SettingsZelk::Kalite, Required)
        .field("RateUsPanel", &SettingsZelk::RateUsPanel, Required)
        .field("RateUsPanelGenel", &SettingsZelk::RateUsPanelGenel, Required)
        .field("RateUsPanelPuanVer", &SettingsZelk::RateUsPanelPuanVer, Required)
        .field("RatesPanelPuanVerGenel", &SettingsZelk::RatesPanelPuanVerGenel, Required)
        .field("paraText", &SettingsZelk::paraText, Required)
        .field("paraText2", &SettingsZelk::paraText2)
        .field("BuySes", &SettingsZelk::BuySes)
        .field("mevcutPara", &SettingsZelk::mevcutPara)
        .field("InternetConnection", &SettingsZelk::InternetConnection, Required)
        .field("KopekCagirma", &SettingsZelk::KopekCagirma, Required)
        .field("OyunCanvas", &SettingsZelk::OyunCanvas, Required)
        .op("SesSeviyesiniAyarla", &SettingsZelk::SesSeviyesiniAyarla)
        .op("LowSec", &SettingsZelk::LowSec)
        .op("MedSec", &SettingsZelk::MedSec)
        .op("HighSec", &SettingsZelk::HighSec)
        .op("UltraSec", &SettingsZelk::UltraSec)
        .op("QualitySifirla", &SettingsZelk::QualitySifirla)
        .op("PauseGame", &SettingsZelk::PauseGame)
        .op("Continue", &SettingsZelk::Continue)
        .op("QuitGame", &SettingsZelk::QuitGame)
        .op("RateUS", &SettingsZelk::RateUS)
        .op("RateUSPuanVer", &SettingsZelk::RateUSPuanVer);
    r.add<FPSCounter>();

    // One operation per language, in the order of the stored values 0 to 8. ChangeLangFransızca is
    // spelled with a dotless ı in both the string and the member; a plain i would be a different
    // name.
    r.add<ChangeLanguage>()
        .field("ses", &ChangeLanguage::ses, Required)
        .op("ChangeLangEN", &ChangeLanguage::ChangeLangEN)
        .op("ChangeLangTR", &ChangeLanguage::ChangeLangTR)
        .op("ChangeLangPortekiz", &ChangeLanguage::ChangeLangPortekiz)
        .op("ChangeLangAlmanca", &ChangeLanguage::ChangeLangAlmanca)
        .op("ChangeLangEndonez", &ChangeLanguage::ChangeLangEndonez)
        .op("ChangeLangFransızca", &ChangeLanguage::ChangeLangFransızca)
        .op("ChangeLangIspanyolca", &ChangeLanguage::ChangeLangIspanyolca)
        .op("ChangeLangRomanca", &ChangeLanguage::ChangeLangRomanca)
        .op("ChangeLangRusca", &ChangeLanguage::ChangeLangRusca);

    // The result of add() is kept in a variable because the label lists below expand to separate
    // statements, which cannot continue one call chain.
    auto languageZelk = r.add<LanguageZelk>();
    languageZelk.field("gunScript", &LanguageZelk::gunScript);
// Registers one label under its own member name: #name turns the argument into a string, so tBuy
// would give field("tBuy", &LanguageZelk::tBuy) and the two cannot drift apart. The semicolon
// belongs to the macro because the list calls below have none.
#define ROADSIDE_LABEL_FIELD(name) languageZelk.field(#name, &LanguageZelk::name);
    // The list macro applies the given macro to its labels, so a label added to the list is
    // registered with no edit here. tBuy is written out between the two lists and so keeps its
    // place in the order.
    ROADSIDE_LANGUAGEZELK_LABELS(ROADSIDE_LABEL_FIELD)
    languageZelk.field("tBuy", &LanguageZelk::tBuy);
    ROADSIDE_LANGUAGEZELK_LABELS_AFTER_TBUY(ROADSIDE_LABEL_FIELD)
#undef ROADSIDE_LABEL_FIELD

    r.add<ButtonActions>()
        .field("targets", &ButtonActions::targets)
        .field("operations", &ButtonActions::operations)
        .field("switchOff", &ButtonActions::switchOff)
        .field("switchOn", &ButtonActions::switchOn)
        .op("Run", &ButtonActions::Run);
}

}  // namespace game
