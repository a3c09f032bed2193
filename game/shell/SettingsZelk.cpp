// The settings and pause menu's load-time steps, its buttons and the wake-up after a sleep.
#include "game/shell/SettingsZelk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "game/common/MoneyLabels.h"
#include "game/common/OfflineIndicator.h"
#include "game/shell/ShellKeys.h"
#include "game/shell/WebLinks.h"

namespace game {

void SettingsZelk::setActive(const rs::ObjectRef& link, const char* name, bool active) {
    if (rs::GameObject* o = link.get()) o->setActive(active);
    else warnOnce(name, std::string("SettingsZelk: ") + name + " is not linked");
}

// Level 3 and anything outside 0 to 3 yield ultraImg, so range checks are the caller's job.
rs::Link<rs::Image>& SettingsZelk::qualityImage(int level) {
    switch (level) {
        case 0: return lowImg;
        case 1: return medImg;
        case 2: return highImg;
        default: return ultraImg;
    }
}

void SettingsZelk::onCreate() {
    // PauseGame leaves the scale at 0; this makes a load start unpaused.
    engine().time.timeScale = 1;

    float volume = store().getFloat(kVolumeKey, varsayilanSesSeviyesi);
    // Must precede the clamp, because std::clamp passes NaN through unchanged. An infinite value
    // also becomes the default, while a finite 1.7 is clamped to 1.
    if (!std::isfinite(volume)) {
        rs::log::warn("SettingsZelk: the saved volume is not a number; using the default");
        volume = varsayilanSesSeviyesi;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (rs::Slider* slider = sesSlider.get()) slider->value = volume;
    else warnOnce("sesSlider", "SettingsZelk: sesSlider is not linked");
    rs::AudioSource::listenerVolume = volume;

    // Runs once per save and picks level 1, render scale 0.66. Without it the default 0 below
    // would start new players on Low. The second key keeps later loads from overwriting the
    // player's choice.
    if (store().getInt(kQualityFirstTimeKey, 0) == 0) {
        store().setInt(kQualityKey, 1);
        store().setInt(kQualityFirstTimeKey, 1);
    }
    const int quality = store().getInt(kQualityKey, 0);
    // A stored value outside the four levels applies nothing and stays in the store.
    if (quality >= 0 && quality < kQualityLevels) applyQuality(quality);
}

void SettingsZelk::onFirstFrame() {
    if (store().getInt(kDogOwnedKey, 0) == 1) setActive(KopekCagirma, "KopekCagirma", true);

    const std::string name = store().getText(kSavedTextKey, "");
    // With no saved name the signs are blanked. An unlinked sign is skipped without a warning.
    for (const auto* sign : {&benzinlikText1, &benzinlikText2, &benzinlikText3})
        if (rs::Text3D* t = sign->get()) t->text = name;

    if (store().getInt(kSleepingKey, 0) == 1) {
        setActive(GarajSahne, "GarajSahne", false);
        setActive(OyunSahne, "OyunSahne", true);
        // Cleared at once, so the next load opens on the start menu again. The member flag carries
        // the wake-up on to onLateFrame.
        store().setInt(kSleepingKey, 0);
        uyanisBekliyor = true;
    }

    // Each panel shows until grantReward writes 1 to its key.
    setActive(RateUsPanel, "RateUsPanel", store().getInt(kChatRewardKey, 0) == 0);
    setActive(RateUsPanelPuanVer, "RateUsPanelPuanVer", store().getInt(kStoreRewardKey, 0) == 0);
}

void SettingsZelk::onLateFrame() {
    if (uyanisBekliyor) {
        // Every first-frame step of this frame has run by now, the start menu's included.
        uyanisBekliyor = false;
        // Repeats the first-frame switches because Garage::onFirstFrame may have hidden the world
        // after them.
        setActive(OyunSahne, "OyunSahne", true);
        setActive(GarajSahne, "GarajSahne", false);
        setActive(OyunCanvas, "OyunCanvas", true);
    }
    OfflineIndicator(*this, InternetConnection);
}

// Whitens all four buttons, so that applyQuality leaves just one highlighted.
void SettingsZelk::QualitySifirla() {
    for (int level = 0; level < kQualityLevels; ++level)
        if (rs::Image* img = qualityImage(level).get()) img->color = kPlain;
}

// The level indexes kRenderScales unchecked and must be 0 to 3: onCreate tests the stored value,
// and the buttons pass constants. Level 2 turns highImg green and sets the scale to 0.84.
void SettingsZelk::applyQuality(int level) {
    QualitySifirla();
    if (rs::Image* img = qualityImage(level).get()) img->color = kHighlighted;
    else warnOnce("qualityImage", "SettingsZelk: a quality image is not linked");
    if (rs::RenderSettings* settings = Kalite.get()) settings->renderScale = kRenderScales[static_cast<std::size_t>(level)];
    else warnOnce("Kalite", "SettingsZelk: Kalite is not linked");
}

void SettingsZelk::selectQuality(int level) {
    if (rs::AudioSource* click = tickSound.get()) click->play();
    else warnOnce("tickSound", "SettingsZelk: tickSound is not linked");
    applyQuality(level);
    // Only a button press writes the level; loading goes through applyQuality and leaves the store
    // alone.
    store().setInt(kQualityKey, level);
}

void SettingsZelk::LowSec() { selectQuality(0); }
void SettingsZelk::MedSec() { selectQuality(1); }
void SettingsZelk::HighSec() { selectQuality(2); }
void SettingsZelk::UltraSec() { selectQuality(3); }

void SettingsZelk::SesSeviyesiniAyarla(float sesSeviyesi) {
    // Stored as given; onCreate does the clamping when it reads the value back.
    store().setFloat(kVolumeKey, sesSeviyesi);
    store().flush();
    rs::AudioSource::listenerVolume = sesSeviyesi;
}

void SettingsZelk::AyarlaGenelSesSeviyesi(float sesSeviyesi) { rs::AudioSource::listenerVolume = sesSeviyesi; }

void SettingsZelk::PauseGame() { engine().time.timeScale = 0; }
void SettingsZelk::Continue() { engine().time.timeScale = 1; }
void SettingsZelk::QuitGame() { engine().quitRequested = true; }

void SettingsZelk::grantReward(const rs::ObjectRef& panel, const rs::ObjectRef& secondPanel, const char* addressSetting,
                               int amount, const char* rewardKey) {
    // The panels are hidden first, which withdraws the offer for the rest of this load; the key
    // written last does so for later loads. The key itself is not tested here.
    if (rs::GameObject* o = panel.get()) o->setActive(false);
    if (rs::GameObject* o = secondPanel.get()) o->setActive(false);
    openWebLink(*this, addressSetting);
    earnMoney(store(), amount);
    // Read back after earnMoney, so the reward is included: 500 saved plus RateUS gives 3500.
    mevcutPara = store().getInt(kMoneyKey, 0);
    MoneyLabelRefresh(store().getInt(kMoneyKey, 0), {&paraText});
    MoneyLabelRefresh(store().getInt(kMoneyKey, 0), {&paraText2});
    store().setInt(rewardKey, 1);
}

void SettingsZelk::RateUS() { grantReward(RateUsPanel, RateUsPanelGenel, kChatInviteSetting, kChatReward, kChatRewardKey); }

void SettingsZelk::RateUSPuanVer() {
    grantReward(RateUsPanelPuanVer, RatesPanelPuanVerGenel, kStorePageSetting, kStoreReward, kStoreRewardKey);
}

}  // namespace game
