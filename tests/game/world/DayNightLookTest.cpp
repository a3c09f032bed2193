// The city's day and night look on the real template (sky, ambient, sun, the city's meshes and
// the street lights), and the independent light cycle.
#include "game/world/DayNightLook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AmbienceFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/world/DayNightCycle.h"

namespace game::world_test {
namespace {

// Scenes are loaded from JSON text, the look or the light cycle is driven, and the values left on
// the render components are compared. For the look, a test sets isNight and calls Apply, which
// writes to the sky, sun, city meshes and street lights linked in the scene. The cycle tests have
// no such call and just let time run. These three colours repeat those in the scene text below, so
// a change to one needs the same change in the other.
constexpr rs::Color kWall{0.8f, 0.6f, 0.4f, 1}, kBulb{1, 0.95f, 0.8f, 1}, kOutside{0.1f, 0.2f, 0.3f, 1};

// A city of a wall and a lamp below a root, a mesh outside the city, the sky and the sun.
const char* kLookScene = R"({"objects": [
  {"id": "city", "name": "City", "children": [
    {"id": "wall", "name": "Wall", "components": [{"type": "MeshRenderer", "color": [0.8, 0.6, 0.4, 1]}],
     "children": [{"id": "bulb", "name": "Bulb",
                   "components": [{"type": "MeshRenderer", "color": [1, 0.95, 0.8, 1], "emissive": true}]}]}]},
  {"id": "outside", "name": "Outside", "components": [{"type": "MeshRenderer", "color": [0.1, 0.2, 0.3, 1]}]},
  {"id": "sun", "name": "Sun", "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 0.9}]},
  {"id": "look", "name": "Look", "components": [{"type": "RenderSettings", "skyColor": [0.5, 0.7, 0.9, 1],
    "ambientColor": [0.7, 0.8, 0.9, 1], "ambientIntensity": 0.45}]},
  {"id": "daynight", "prefab": "world_daynight", "set": {"daynight": {
    "DayNightLook.sky": "look", "DayNightLook.sun": "sun", "DayNightLook.cityRoots": ["city"]}}}
]})";

// Compares channel by channel, alpha included, with a small tolerance because tinted colours are
// products of floats.
bool near(const rs::Color& a, const rs::Color& b) {
    return std::fabs(a.r - b.r) < 1e-6f && std::fabs(a.g - b.g) < 1e-6f && std::fabs(a.b - b.b) < 1e-6f &&
           std::fabs(a.a - b.a) < 1e-6f;
}

class LookTest : public AmbienceWorld {
protected:
    DayNightLook* look = nullptr;
    // Has to run before apply or lightsOn, since look is null until the scene is loaded.
    void loadLook(const char* scene = kLookScene) {
        load(scene);
        look = &component<DayNightLook>("daynight");
    }
    void apply(bool night) {
        look->isNight = night;
        look->Apply();
    }
    rs::MeshRenderer& mesh(const char* id) { return component<rs::MeshRenderer>(id); }
    // Counts each lamp object's own active flag, not whether its parents are active.
    int lightsOn() {
        int n = 0;
        for (const rs::ObjectRef& l : look->streetLights) n += l->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LookTest, TheNightLookDarkensTheCityLightsTheLampsAndTheDayLookPutsTheSceneBack) {
    loadLook();
    const rs::RenderSettings& sky = component<rs::RenderSettings>("look");
    const rs::Light& sun = component<rs::Light>("sun");
    // With no lamps the night check would compare 0 with 0 and pass without proving anything.
    ASSERT_FALSE(look->streetLights.empty());

    // The repeat shows that night tints the scene's colour and not the current one. With a tint of
    // 0.5, a red of 0.8 must give 0.4 in both rounds, not 0.2 in the second.
    for (int round = 0; round < 2; ++round) {  // a second night and day change nothing further
        SCOPED_TRACE(round);
        apply(true);
        EXPECT_TRUE(near(sky.skyColor, look->nightSkyColor));
        EXPECT_TRUE(near(sky.ambientColor, look->nightAmbientColor));
        EXPECT_FLOAT_EQ(sky.ambientIntensity, look->nightAmbientIntensity);
        EXPECT_TRUE(near(sun.color, look->nightSunColor));
        EXPECT_FLOAT_EQ(sun.intensity, look->nightSunIntensity);
        const rs::Color t = look->nightTint;
        EXPECT_TRUE(near(mesh("wall").color, {kWall.r * t.r, kWall.g * t.g, kWall.b * t.b, 1}));
        EXPECT_TRUE(mesh("bulb").emissive);
        EXPECT_TRUE(near(mesh("bulb").color, kBulb)) << "a lamp glows in its own colour";
        EXPECT_TRUE(near(mesh("outside").color, kOutside)) << "only the city's meshes change";
        EXPECT_EQ(lightsOn(), static_cast<int>(look->streetLights.size()));

        apply(false);
        EXPECT_TRUE(near(sky.skyColor, {0.5f, 0.7f, 0.9f, 1}));
        EXPECT_TRUE(near(sky.ambientColor, {0.7f, 0.8f, 0.9f, 1}));
        EXPECT_FLOAT_EQ(sky.ambientIntensity, 0.45f);
        EXPECT_TRUE(near(sun.color, {1, 0.96f, 0.9f, 1}));
        EXPECT_FLOAT_EQ(sun.intensity, 0.9f);
        EXPECT_TRUE(near(mesh("wall").color, kWall));
        EXPECT_FALSE(mesh("bulb").emissive) << "street lamps are off by day";
        // Day is not a plain return to the loaded scene: the bulb was loaded glowing in kBulb, but
        // by day it takes lampOffColor.
        EXPECT_TRUE(near(mesh("bulb").color, look->lampOffColor));
        EXPECT_EQ(lightsOn(), 0);
    }
}

TEST_F(LookTest, MissingSkyOrSunIsLoggedOnceAndTheRestOfTheLookStillChanges) {
    loadLook(R"({"objects": [
      {"id": "city", "name": "City", "components": [{"type": "MeshRenderer", "color": [0.8, 0.6, 0.4, 1]}]},
      {"id": "daynight", "prefab": "world_daynight", "set": {"daynight": {"DayNightLook.cityRoots": ["city"]}}}]})");
    apply(true);
    apply(false);
    // Three calls meet the missing links, which must still give one log line each. The last is a
    // night, so the checks below see a tinted city and lit lamps.
    apply(true);
    EXPECT_EQ(rs::log::historyCount("DayNightLook: sky is not linked"), 1);
    EXPECT_EQ(rs::log::historyCount("DayNightLook: sun is not linked"), 1);
    EXPECT_FALSE(near(mesh("city").color, kWall));
    EXPECT_GT(lightsOn(), 0);
}

TEST_F(LookTest, AMeshRemovedFromTheCityIsSkipped) {
    loadLook();
    apply(true);
    // The bulb goes while the night look is on, after Apply has already changed it, so the day
    // look has to restore the wall with one of its meshes gone.
    object("bulb").remove();
    frame();
    apply(false);
    EXPECT_TRUE(near(mesh("wall").color, kWall));
}

// The light cycle: full at the start, dark from a quarter to three quarters, full at the end.
TEST_F(LookTest, TheLightCycleFollowsACosineLimitedToZeroAndOneAndStartsOver) {
    load(R"({"objects": [{"id": "lamp", "name": "Lamp", "components": [
        {"type": "Light", "intensity": 0.5}, {"type": "DayNightCycle", "sunLight": "lamp", "dayDuration": 60}]}]})");
    const rs::Light& light = component<rs::Light>("lamp");
    struct Sample {
        float at, intensity;
    };
    // The expected value is cos(2 * pi * t / 60), held between 0 and 1. At 7.5 s that is cos(pi /
    // 4), about 0.707; at 30 s the cosine is -1 and gives 0. The last sample expects at 67.75 s
    // the value of 7.5 s, not of 7.75 s (about 0.688), so starting over takes up one frame of 0.25
    // s.
    const Sample samples[] = {{7.5f, std::cos(3.1415927f / 4)}, {15, 0}, {30, 0}, {45, 0},
                              {52.5f, std::cos(3.1415927f / 4)}, {60, 1}, {67.75f, std::cos(3.1415927f / 4)}};
    float done = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // The samples hold times since the load but run takes a span, so only the difference is
        // played. Each difference is a whole number of 0.25 s frames, such as 30 for the first.
        run(s.at - done, 0.25f);
        done = s.at;
        EXPECT_NEAR(light.intensity, s.intensity, 1e-3f);
    }
}

TEST_F(LookTest, ALightCycleOfNoLengthLeavesTheLightAloneAndSaysSo) {
    load(R"({"objects": [{"id": "lamp", "name": "Lamp", "components": [
        {"type": "Light", "intensity": 0.5}, {"type": "DayNightCycle", "sunLight": "lamp", "dayDuration": 0}]}]})");
    run(2);
    // Compared exactly, because the light must keep its loaded 0.5 and not merely come close to
    // it.
    EXPECT_EQ(component<rs::Light>("lamp").intensity, 0.5f);
    EXPECT_EQ(rs::log::historyCount("DayNightCycle: dayDuration must be above 0"), 1);
}

}  // namespace
}  // namespace game::world_test
