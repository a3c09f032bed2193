// Rain showers on the real templates: the announcing clap, the rain and its thunder, the dry
// pauses, the muted ambience, the rain object that emits whenever a shower switches it on, and
// the one-time weather effect.
#include "game/world/Yagmur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbienceFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"

namespace game::world_test {
namespace {

// The ambience with its clock running a game minute per frame (so the bands change during the
// showers), the rain object, and `weatherSet` overrides for the shower cycle.
std::string showerScene(const std::string& weatherSet) {
    // `weatherSet` is pasted straight after the last entry of "weather", so it must be empty or
    // begin with a comma, as in `, "Yagmur.minTime": 5`. The closing braces after it end the
    // weather entry, the set and the ambience object.
    return R"({"objects": [
  {"id": "rain", "prefab": "world_rain"},
  {"id": "ambience", "prefab": "world_ambience", "set": {
    "clock": {"OyunSaati.zamanGecikmesi": 0},
    "weather": {"Yagmur.rainParticleSystem": "rain")" +
           weatherSet + R"(}}}
]})";
}
// One whole cycle with these values is 5 to 10 s dry, 5 s from clap to rain and 3 s of rain, so 13
// to 18 s.
const char* kCodeDefaults = R"(, "Yagmur.minTime": 5, "Yagmur.maxTime": 10, "Yagmur.rainDuration": 3,
    "Yagmur.minThunderTime": 2, "Yagmur.maxThunderTime": 4)";

// Times are in world seconds, and -1 means not seen yet. The mute check in watch() relies on that:
// a shower whose rainOff is still negative counts as under way.
struct Shower {
    float announcedAt = -1, rainOn = -1, rainOff = -1;
    std::vector<float> clapsInRain;
};

class ShowerTest : public AmbienceWorld {
protected:
    std::vector<Shower> showers;
    int mutedWrongly = 0;  // frames whose mute flags disagree with the shower state

    rs::AudioSource& thunder() { return component<rs::AudioSource>("ambience/thunder"); }
    bool raining() { return object("rain").activeSelf(); }
    // Returns at once if the rain is already in the wanted state. Otherwise it gives up after 2000
    // frames, which at 0.02 s is 40 s, more than two of the longest default cycles.
    bool runUntilRaining(bool want) {
        for (int i = 0; i < 2000 && raining() != want; ++i) frame();
        return raining() == want;
    }

    // Runs `seconds` in 0.02 s frames and records every clap and every switch of the rain.
    void watch(float seconds) {
        // Only changes from these starting values are recorded, so claps made before the watch
        // began are left out.
        int claps = thunder().oneShotCount();
        bool wasRaining = raining();
        const int frameCount = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frameCount; ++i) {
            frame();
            const float t = now();
            if (thunder().oneShotCount() != claps) {
                claps = thunder().oneShotCount();
                // The rain object decides what a clap means: while it is on, the clap belongs to
                // the current shower; while it is off, the clap announces a new one.
                if (raining()) showers.back().clapsInRain.push_back(t);
                else {
                    showers.emplace_back();
                    showers.back().announcedAt = t;
                }
            }
            if (raining() != wasRaining) {
                wasRaining = raining();
                // Rain that starts without a clap still gets a record, with announcedAt left at
                // -1, so the timing checks fail on it instead of the switch going unrecorded.
                if (showers.empty()) showers.emplace_back();
                (wasRaining ? showers.back().rainOn : showers.back().rainOff) = t;
            }
            // Evaluated after this frame's clap and rain switch are recorded, so muting must begin
            // in the very frame of the announcing clap and end in the frame the rain stops. Each
            // loop counts separately: one bad frame can add three.
            const bool shouldMute = !showers.empty() && showers.back().rainOff < 0;
            for (const char* id : {"morning", "noon", "night"})
                if (component<rs::AudioSource>(std::string("ambience/") + id).mute != shouldMute) ++mutedWrongly;
        }
    }
};

TEST_F(ShowerTest, WithTheCodeDefaultsEachShowerIsAClapThenFiveSecondsThenThreeSecondsOfRain) {
    load(showerScene(kCodeDefaults));
    const float start = now();
    watch(80);
    // The fourth clap comes at the latest after three cycles of 18 s and a pause of 10 s, about 64
    // s, well inside the 80 s watched.
    ASSERT_GE(showers.size(), 4u);
    EXPECT_GE(showers[0].announcedAt - start, 5.0f);
    EXPECT_LE(showers[0].announcedAt - start, 10.0f + 0.03f);
    // The last shower is left out: the watch may end in the middle of it, and its dry pause needs
    // the next announcement.
    for (std::size_t i = 0; i + 1 < showers.size(); ++i) {
        SCOPED_TRACE(i);
        const Shower& s = showers[i];
        // A wait can only end on a frame, so the tolerance is one frame of 0.02 s plus a little
        // for rounding.
        EXPECT_NEAR(s.rainOn - s.announcedAt, 5.0f, 0.021f);
        EXPECT_NEAR(s.rainOff - s.rainOn, 3.0f, 0.021f);
        // Gaps are at least 2 s, so a second clap could come no earlier than 4 s, after the 3 s of
        // rain are over.
        EXPECT_LE(s.clapsInRain.size(), 1u) << "three seconds of rain hold at most one further clap";
        const float dry = showers[i + 1].announcedAt - s.rainOff;
        EXPECT_GE(dry, 5.0f - 0.021f);
        EXPECT_LE(dry, 10.0f + 0.021f);
    }
    EXPECT_EQ(mutedWrongly, 0) << "the three loops are muted from each announcing clap to the end of its rain";
}

TEST_F(ShowerTest, ThunderRollsAtRandomGapsOnlyWhileItRains) {
    struct Case {
        const char* what;
        const char* set;
        std::size_t minClaps, maxClaps;  // per shower, in the rain
    };
    // In 20 s of rain, gaps of 4 s give claps at 4, 8, 12 and 16 s, hence at least 4, and gaps of
    // 2 s give at most 10. Rain of 1.5 s ends before the shortest gap of 2 s, hence none.
    const Case cases[] = {
        {"long rain", R"(, "Yagmur.minTime": 5, "Yagmur.maxTime": 6, "Yagmur.rainDuration": 20,
            "Yagmur.minThunderTime": 2, "Yagmur.maxThunderTime": 4)", 4, 10},
        {"rain shorter than the shortest gap", R"(, "Yagmur.minTime": 5, "Yagmur.maxTime": 6,
            "Yagmur.rainDuration": 1.5, "Yagmur.minThunderTime": 2, "Yagmur.maxThunderTime": 4)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records belong to the fixture and would carry over into the next case. mutedWrongly
        // is not reset, so it adds up over both cases and must stay 0 throughout.
        showers.clear();
        load(showerScene(c.set));
        watch(100);
        ASSERT_GE(showers.size(), 3u);
        for (std::size_t i = 0; i + 1 < showers.size(); ++i) {
            const Shower& s = showers[i];
            EXPECT_GE(s.clapsInRain.size(), c.minClaps);
            EXPECT_LE(s.clapsInRain.size(), c.maxClaps);
            // The first gap is measured from the start of the rain, not from the announcing clap 5
            // s earlier.
            float last = s.rainOn;
            for (float clap : s.clapsInRain) {
                EXPECT_GE(clap - last, 2.0f - 0.021f);
                EXPECT_LE(clap - last, 4.0f + 0.021f);
                EXPECT_LT(clap, s.rainOff);
                last = clap;
            }
        }
        EXPECT_EQ(mutedWrongly, 0);
    }
}

TEST_F(ShowerTest, TheRainObjectEmitsAndSoundsEveryTimeAShowerSwitchesItOn) {
    load(showerScene(kCodeDefaults));
    auto& effect = component<rs::ParticleEffect>("rain");
    auto& sound = component<rs::AudioSource>("rain");
    // Several showers are needed to show that the effect and the sound start again after having
    // been switched off, not just the first time.
    for (int shower = 0; shower < 3; ++shower) {
        SCOPED_TRACE(shower);
        ASSERT_TRUE(runUntilRaining(true));
        EXPECT_TRUE(effect.isPlaying());
        EXPECT_TRUE(sound.isPlaying());
        ASSERT_TRUE(runUntilRaining(false));
        EXPECT_FALSE(effect.isPlaying());
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST_F(ShowerTest, AnEmptyThunderListIsLoggedOnceAndTheShowersStillCome) {
    load(showerScene(std::string(kCodeDefaults) + R"(, "Yagmur.thunderSounds": [])"));
    for (int shower = 0; shower < 2; ++shower) {
        ASSERT_TRUE(runUntilRaining(true));
        ASSERT_TRUE(runUntilRaining(false));
    }
    EXPECT_EQ(thunder().playCount(), 0);
    // Two showers have passed by now, each with an announcing clap due, yet the message may appear
    // only once.
    EXPECT_EQ(rs::log::historyCount("Yagmur: thunderSounds is empty"), 1);
}

TEST_F(ShowerTest, TheWeatherEffectStartsOnceInItsFirstFrame) {
    load(R"({"objects": [{"id": "sky", "name": "Sky", "components": [
        {"type": "ParticleEffect", "loop": true}, {"type": "HavaDurumu", "yagmurParticle": "sky"}]}]})");
    auto& effect = component<rs::ParticleEffect>("sky");
    // Loading alone must not start the effect; the frame that follows does.
    EXPECT_FALSE(effect.isPlaying());
    frame();
    EXPECT_TRUE(effect.isPlaying());
}

}  // namespace
}  // namespace game::world_test
