// SettingsZelk: the settings and pause menu, and the start-up work of every load: time scale,
// master volume and graphics quality (creation step); dog-command panel, station-name signs,
// the wake-up after a sleep and the two one-time reward panels (first-frame step); the offline
// indicator (late in each frame). Its buttons set the quality, set and save the volume, pause,
// continue, quit, and grant the two rewards (3000 for the chat link, 1000 for the store page).
//
// Waking up: the first-frame step switches the start menu off and the world on when "Uyuyor"
// reads 1, but the start menu's own first-frame step hides the world again if it runs later,
// and neither shows the heads-up display. So the wake-up is finished late in that same first
// frame, after every first-frame step: world on, start menu off, heads-up display (OyunCanvas)
// on. The loading overlay lives under the start menu root, so it is hidden with it.
#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"

namespace game {

class SettingsZelk : public rs::Behaviour {
    RS_COMPONENT(SettingsZelk)
public:
    rs::Link<rs::Slider> sesSlider;           // the volume slider
    rs::ObjectRef Tutorial;                   // the naming tutorial panel (no step uses it)
    rs::Link<rs::Text3D> benzinlikText1;      // the three station-name signs
    rs::Link<rs::Text3D> benzinlikText2;
    rs::Link<rs::Text3D> benzinlikText3;
    rs::Link<rs::Text3D> benzinlikText4;      // never written
    rs::ObjectRef OffScreen;                  // no step uses it
    rs::ObjectRef GarajSahne;                 // root of the start menu
    rs::ObjectRef OyunSahne;                  // root of the game world
    rs::Link<rs::AudioSource> tickSound;      // the quality buttons' click
    rs::Link<rs::Image> lowImg, medImg, highImg, ultraImg;  // the four quality buttons
    rs::Link<rs::RenderSettings> Kalite;      // whose render scale the quality sets
    rs::ObjectRef RateUsPanel;                // the chat-link reward's panel
    rs::ObjectRef RateUsPanelGenel;           // a second panel of that reward
    rs::ObjectRef RateUsPanelPuanVer;         // the store-page reward's panel
    rs::ObjectRef RatesPanelPuanVerGenel;     // a second panel of that reward
    rs::Link<rs::Label> paraText, paraText2;  // the money labels
    rs::Link<rs::AudioSource> BuySes;         // no step plays it
    int mevcutPara = 0;                       // the balance read after the last reward
    rs::ObjectRef InternetConnection;         // the offline indicator
    rs::ObjectRef KopekCagirma;               // the dog-command panel
    rs::ObjectRef OyunCanvas;                 // the heads-up display, shown when waking up

    // Quality levels 0 Low .. 3 Ultra.
    static constexpr int kQualityLevels = 4;
    static constexpr std::array<float, kQualityLevels> kRenderScales = {0.5f, 0.66f, 0.84f, 1.0f};
    static constexpr rs::Color kHighlighted{0, 1, 0, 1};
    static constexpr rs::Color kPlain{1, 1, 1, 1};
    static constexpr int kChatReward = 3000;
    static constexpr int kStoreReward = 1000;

    void onCreate() override;
    void onFirstFrame() override;
    void onLateFrame() override;

    // Scene-bound.
    void SesSeviyesiniAyarla(float sesSeviyesi);
    void LowSec();
    void MedSec();
    void HighSec();
    void UltraSec();
    void QualitySifirla();
    void PauseGame();
    void Continue();
    void QuitGame();
    void RateUS();
    void RateUSPuanVer();

private:
    void AyarlaGenelSesSeviyesi(float sesSeviyesi);
    rs::Link<rs::Image>& qualityImage(int level);
    void applyQuality(int level);  // highlight and render scale, no click, no store write
    void selectQuality(int level);
    void grantReward(const rs::ObjectRef& panel, const rs::ObjectRef& secondPanel, const char* addressSetting,
                     int amount, const char* rewardKey);
    void setActive(const rs::ObjectRef& link, const char* name, bool active);

    float varsayilanSesSeviyesi = 0.5f;  // the volume while "SesSeviyesi" was never written
    bool uyanisBekliyor = false;         // a wake-up to finish late in this frame
};

}  // namespace game
