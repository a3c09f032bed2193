// YorgunlukController: the player's fatigue, hunger and thirst bars. All three start full at
// every load and drain with game time late in each frame; none is saved. The fatigue bar's fill
// changes colour as it falls; from 0.15 the player yawns every 34 seconds (the eyes-closing
// overlay for 4 of them), and at 0.03 the player falls asleep through the bed's Uyu().
// Hunger and thirst only drain and show.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Widgets.h"

namespace game {

class YatakBak;

class YorgunlukController : public rs::Behaviour {
    RS_COMPONENT(YorgunlukController)
public:
    rs::Link<rs::Slider> yorgunlukSlider;
    rs::Link<rs::Image> yorgunlukImage;  // the fatigue bar's fill, coloured by the level
    rs::Link<rs::Slider> HungrySlider;
    rs::Link<rs::Image> HungryImage;     // kept for the scene; nothing colours it
    rs::Link<rs::Slider> SusuzlukSlider;
    rs::Link<rs::Image> SusuzlukImage;   // kept for the scene; nothing colours it
    float yorgunlukDegeri = 1;           // fatigue: 1 rested, falling towards 0 and below
    rs::Link<rs::AudioSource> EsnemeSes;  // the yawn
    rs::ObjectRef GozKapanma;             // the eyes-closing overlay
    rs::Link<rs::Animation> GozKapanmaAnim;
    rs::Link<YatakBak> scriptYatak;       // the bed used for the forced sleep

    void onFirstFrame() override;
    void onLateFrame() override;

    float hunger() const { return hungryDegeri; }
    float thirst() const { return susuzlukDegeri; }

    // Drain per second of game time.
    static constexpr float kFatigueDrain = 0.003f;
    static constexpr float kHungerDrain = 0.003f;
    static constexpr float kThirstDrain = 0.005f;
    // Fill colours of the fatigue bar, tested in this order; the last band that holds wins.
    struct Band {
        float atMost;
        rs::Color color;
    };
    static constexpr Band kBands[] = {
        {1.0f, {0.01176471f, 0.7372549f, 0, 0.509804f}},
        {0.75f, {0.7372549f, 0.682781f, 0, 0.509804f}},
        {0.35f, {0.7372549f, 0.3357889f, 0, 0.509804f}},
        {0.15f, {0.7372549f, 0.03801881f, 0, 0.509804f}},
    };
    static constexpr float kYawnFrom = 0.15f;
    static constexpr float kForcedSleepAt = 0.03f;
    static constexpr float kEyesClosedSeconds = 4;
    static constexpr float kEyesOpenSeconds = 30;

private:
    rs::Routine YorgunlukBelirti();
    void setSliders();
    void setFatigueColor(const rs::Color& c);

    float hungryDegeri = 1;
    float susuzlukDegeri = 1;
    bool isOnceExecuted = false;   // the yawn loop runs in this load
    bool isOnceExecuted2 = false;  // the forced sleep was called in this load
};

}  // namespace game
