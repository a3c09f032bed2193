// The sound-damping zone of the real toilet template: fades of the rain sound and the three
// ambient loops as the player walks in and out, side-by-side fades, and the cases that change
// nothing.
#include "game/world/SesKisma.h"

#include <gtest/gtest.h>

#include <string>

#include "AmbienceFixture.h"
#include "engine/audio/AudioSource.h"

namespace game::world_test {
namespace {

// The toilet with its zone linked to the rain sound and the ambience, the player outside and a
// passer-by. `zoneSet` adds overrides on the zone.
std::string zoneScene(const std::string& zoneSet = "") {
    return R"({"objects": [
  {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -6],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]},
  {"id": "walker", "name": "Walker", "tag": "Yaya", "position": [3, 0, -6],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]},
  {"id": "rain", "prefab": "world_rain"},
  {"id": "ambience", "prefab": "world_ambience", "set": {
    "clock": {"OyunSaati.enabled": false}, "weather": {"Yagmur.enabled": false}}},
  {"id": "toilet", "prefab": "world_toilet", "set": {"quiet": {
    "SesKisma.YagmurSound": "rain", "SesKisma.MorningSound": "ambience/morning",
    "SesKisma.OglenSound": "ambience/noon", "SesKisma.NightSound": "ambience/night")" +
           zoneSet + R"(}}}
]})";
}

const char* kSources[] = {"rain", "ambience/morning", "ambience/noon", "ambience/night"};

class ZoneTest : public AmbienceWorld {
protected:
    const rs::Vec3 inside{0, 0, 0.2f}, outside{0, 0, -6};

    void put(const char* id, rs::Vec3 at) { object(id).setPosition(at); }
    float volume(const char* id) { return component<rs::AudioSource>(id).volume; }
    void expectAll(float v, float tolerance = 1e-5f) {
        for (const char* id : kSources) EXPECT_NEAR(volume(id), v, tolerance) << id;
    }
};

TEST_F(ZoneTest, WalkingInFadesTheRainAndTheAmbienceToThreeTenthsAndWalkingOutBackToFull) {
    load(zoneScene());
    frame();
    expectAll(1);

    put("player", inside);
    frames(25);  // the fade's first step runs in the frame of the entry: half a second in
    expectAll(1 + 0.5f * (0.3f - 1), 1e-4f);
    frames(25);
    expectAll(0.3f);
    frames(10);
    expectAll(0.3f);

    put("player", outside);
    frames(25);
    expectAll(0.3f + 0.5f * (1 - 0.3f), 1e-4f);
    frames(30);
    expectAll(1);
}

TEST_F(ZoneTest, LeavingHalfWayStartsAFadeUpFromTheVolumeReachedBesideTheFadeDown) {
    load(zoneScene());
    frame();
    put("player", inside);
    frames(25);
    const float reached = volume("rain");
    ASSERT_NEAR(reached, 0.65f, 1e-4f);

    put("player", outside);
    frames(25);  // the fade-up, started last, writes last in every frame
    EXPECT_NEAR(volume("rain"), reached + 0.5f * (1 - reached), 1e-4f);
    frames(30);
    expectAll(1);
}

TEST_F(ZoneTest, ChangesNothingForOtherTagsOrWithoutAFadeTime) {
    struct Case {
        const char* what;
        std::string set;
        const char* mover;
    };
    const Case cases[] = {
        {"a passer-by", "", "walker"},
        {"a zone without fade time", R"(, "SesKisma.transitionTime": 0)", "player"},
        {"a zone with a negative fade time", R"(, "SesKisma.transitionTime": -1)", "player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(zoneScene(c.set));
        component<rs::AudioSource>("ambience/noon").volume = 0.8f;
        frame();
        put(c.mover, inside);
        frames(60);
        put(c.mover, outside);
        frames(60);
        EXPECT_FLOAT_EQ(volume("rain"), 1);
        EXPECT_FLOAT_EQ(volume("ambience/noon"), 0.8f);
    }
}

TEST_F(ZoneTest, AMutedLoopFadesWhileItStaysMuted) {
    load(zoneScene());
    auto& night = component<rs::AudioSource>("ambience/night");
    night.mute = true;  // a shower is on
    frame();
    put("player", inside);
    frames(60);
    EXPECT_FLOAT_EQ(night.volume, 0.3f);
    EXPECT_TRUE(night.mute);
}

TEST_F(ZoneTest, AnUnlinkedSourceIsLoggedOnceAndTheOthersStillFade) {
    load(zoneScene(R"(, "SesKisma.YagmurSound": null)"));
    frame();
    for (int i = 0; i < 2; ++i) {
        put("player", inside);
        frames(60);
        put("player", outside);
        frames(60);
    }
    put("player", inside);
    frames(60);
    EXPECT_FLOAT_EQ(volume("ambience/morning"), 0.3f);
    EXPECT_FLOAT_EQ(volume("rain"), 1);
    EXPECT_EQ(rs::log::historyCount("SesKisma: YagmurSound is not linked"), 1);
}

}  // namespace
}  // namespace game::world_test
