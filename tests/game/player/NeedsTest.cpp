// The needs bars and the beds on the real templates: colour bands, the drain over a whole day
// with its yawns and forced sleep, the bed's keys and sleep sequence, and the sleep button
// offered in the bed's zone.
#include <cmath>
#include <string>

#include "PlayerFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "game/player/YatakBak.h"
#include "game/player/YorgunlukController.h"

namespace game::player_test {
namespace {

using Bars = YorgunlukController;

// The player, the bars under the heads-up display, the needs object with its overlays and the two
// beds, linked the way the station scene links them.
const char* kNeedsScene = R"({"objects": [
  {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -10],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}],
   "children": [{"id": "player.camera", "name": "Camera", "position": [0, 1.6, 0],
                 "components": [{"type": "Camera", "isMain": true}]}]},
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas", "order": 10}],
   "children": [{"id": "hud.bars", "prefab": "player_bars"}]},
  {"id": "needs", "prefab": "player_needs", "set": {"needs": {
    "YorgunlukController.yorgunlukSlider": "hud.bars/fatigue",
    "YorgunlukController.yorgunlukImage": "hud.bars/fatigue.fill",
    "YorgunlukController.HungrySlider": "hud.bars/hunger",
    "YorgunlukController.HungryImage": "hud.bars/hunger.fill",
    "YorgunlukController.SusuzlukSlider": "hud.bars/thirst",
    "YorgunlukController.SusuzlukImage": "hud.bars/thirst.fill",
    "YorgunlukController.scriptYatak": "bed1"}}},
  {"id": "bed1", "prefab": "player_bed", "position": [10, 0, 0], "set": {"bed": {
    "YatakBak.HangiYatak": 0, "YatakBak.UyuGameobject": "needs/sleep", "YatakBak.script2": "needs"}}},
  {"id": "bed2", "prefab": "player_bed", "position": [10, 0, 6], "set": {"bed": {
    "YatakBak.HangiYatak": 1, "YatakBak.UyuGameobject": "needs/sleep", "YatakBak.script2": "needs"}}}
]})";

// The colours come from the class's own band table by index, so a recoloured band needs no change
// here; the thresholds, by contrast, are written out as numbers in the tests.
constexpr rs::Color kGreen = Bars::kBands[0].color, kYellow = Bars::kBands[1].color, kOrange = Bars::kBands[2].color,
                    kRed = Bars::kBands[3].color;

// Compares alpha as well as the three colour channels, so a fill of the right hue but another
// transparency does not match.
bool sameColor(const rs::Color& a, const rs::Color& b) {
    return std::fabs(a.r - b.r) < 1e-6f && std::fabs(a.g - b.g) < 1e-6f && std::fabs(a.b - b.b) < 1e-6f &&
           std::fabs(a.a - b.a) < 1e-6f;
}

class NeedsTest : public PlayerWorld {
protected:
    Bars* bars = nullptr;
    // Builds a new world and fetches the bars again. A reference taken from an earlier load
    // belongs to the old world and must not be used afterwards; the engine, with its time scale
    // and key store, belongs to the fixture and is not rebuilt.
    void loadNeeds() {
        load(kNeedsScene);
        bars = &component<Bars>("needs");
    }
    // Looks the image up on each call, so the colour is the current one even after a reload.
    rs::Color fill() { return component<rs::Image>("hud.bars/fatigue.fill").color; }
    bool eyesClosed() { return object("needs/eyes").activeInHierarchy(); }
    bool asleep() { return object("needs/sleep").activeInHierarchy(); }
    rs::KeyStore& store() { return *engine.store; }
};

// Comparing with an empty list, not just checking emptiness, makes a failure print the links that
// are missing.
TEST_F(NeedsTest, TheTemplatesWiredAsInTheStationLeaveNoRequiredLinkEmpty) {
    loadNeeds();
    EXPECT_EQ(rs::lintScene(*world), std::vector<std::string>{});
}

TEST_F(NeedsTest, FatigueColoursTheFillByTheLastBandThatHolds) {
    // A marker colour put on the fill before the frame. At 1.5 no band holds, so the marker has to
    // survive.
    const rs::Color kScene{1, 0, 1, 1};
    struct Case {
        float fatigue;
        rs::Color color;
        bool yawns, sleeps;
    };
    // The rows sit in pairs around the thresholds and show that a threshold belongs to the lower
    // band: 0.76 is still green and 0.75 already yellow, 0.031 only yawns and 0.03 also sleeps.
    // The last row shows that a value below zero stays in the red band.
    const Case cases[] = {
        {1.5f, kScene, false, false}, {1.0f, kGreen, false, false},  {0.76f, kGreen, false, false},
        {0.75f, kYellow, false, false}, {0.36f, kYellow, false, false}, {0.35f, kOrange, false, false},
        {0.16f, kOrange, false, false}, {0.15f, kRed, true, false},     {0.031f, kRed, true, false},
        {0.03f, kRed, true, true},      {-2.0f, kRed, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fatigue);
        // A fresh load per row puts the overlays back to their template state; otherwise a row
        // that opened one could affect the next.
        loadNeeds();
        store().setInt("Uyuyor", 0);
        component<rs::Image>("hud.bars/fatigue.fill").color = kScene;
        bars->yorgunlukDegeri = c.fatigue;
        engine.time.timeScale = 0;  // no drain: the late step sees exactly this value
        frame();
        EXPECT_TRUE(sameColor(fill(), c.color)) << fill().r << "," << fill().g << "," << fill().b << "," << fill().a;
        EXPECT_EQ(eyesClosed(), c.yawns);
        EXPECT_EQ(asleep(), c.sleeps);
        EXPECT_EQ(store().getInt("Uyuyor", 0), c.sleeps ? 1 : 0);
        // The slider must carry the raw value, so 1.5 and -2 are expected back without clamping to
        // 0..1.
        EXPECT_FLOAT_EQ(component<rs::Slider>("hud.bars/fatigue").value, c.fatigue);
        // The time scale lives in the engine, which the next loadNeeds() does not replace.
        engine.time.timeScale = 1;
    }
}

TEST_F(NeedsTest, AFullDayRunsFromGreenThroughTheYawnsToTheForcedSleepAndTheReload) {
    loadNeeds();
    // About 7200 frames cover the 360 seconds, and the 0.1 s tolerance below amounts to two of
    // them.
    const float kStep = 0.05f;
    struct Seen {
        // -1 means not seen yet. An event that never happens keeps it and so fails its time check
        // below.
        double yellow = -1, orange = -1, red = -1, asleep = -1, reload = -1;
        std::vector<double> eyesOn, eyesOff;
    } seen;
    bool eyes = false;
    const double start = engine.time.time;
    for (int i = 0; i < static_cast<int>(360 / kStep); ++i) {
        frame(kStep);
        const double t = engine.time.time - start;
        // Keeps the first moment a condition holds. Later frames cannot overwrite it, which
        // matters because the refill sends the fill through the bands' conditions a second time.
        auto mark = [&](double& at, bool now) {
            if (now && at < 0) at = t;
        };
        mark(seen.yellow, sameColor(fill(), kYellow));
        mark(seen.orange, sameColor(fill(), kOrange));
        mark(seen.red, sameColor(fill(), kRed));
        mark(seen.asleep, asleep());
        mark(seen.reload, world->reloadRequested());
        // Records only changes: the state is compared with the one from the previous frame, and
        // the time goes into the opening or the closing list.
        if (eyesClosed() != eyes) (eyesClosed() ? seen.eyesOn : seen.eyesOff).push_back(t);
        eyes = eyesClosed();
    }
    // Fatigue starts at 1 and loses 0.003 a second, so it reaches 0.75 after 0.25 / 0.003 = 83.33
    // s, 0.35 after 216.67 s, 0.15 after 283.33 s and 0.03 after 323.33 s. The reload follows ten
    // seconds after the sleep starts.
    EXPECT_NEAR(seen.yellow, 83.33, 0.1);
    EXPECT_NEAR(seen.orange, 216.67, 0.1);
    EXPECT_NEAR(seen.red, 283.33, 0.1);
    EXPECT_NEAR(seen.asleep, 323.33, 0.1);
    EXPECT_NEAR(seen.reload, 333.33, 0.1);
    // Yawning every 34 s (4 with the eyes closing), on through the sleep until the reload.
    ASSERT_EQ(seen.eyesOn.size(), 3u);
    // Two reopenings are the minimum; the loop below checks the time of however many were
    // recorded.
    ASSERT_GE(seen.eyesOff.size(), 2u);
    for (std::size_t k = 0; k < seen.eyesOn.size(); ++k) EXPECT_NEAR(seen.eyesOn[k], 283.33 + 34 * k, 0.1);
    for (std::size_t k = 0; k < seen.eyesOff.size(); ++k) EXPECT_NEAR(seen.eyesOff[k], 287.33 + 34 * k, 0.1);
    EXPECT_EQ(component<rs::Animation>("needs/eyes").playCount(), 3);
    EXPECT_EQ(component<rs::AudioSource>("needs").playCount(), 3);

    EXPECT_EQ(store().getInt("Uyuyor", 0), 1);
    // The fallback of -1 keeps a missing key from passing as bed 0.
    EXPECT_EQ(store().getInt("KarakterSpawn", -1), 0) << "the forced sleep uses the first bed";
    // The sleep refilled fatigue at 333.3 s; the bars went on draining and nothing is bounded.
    EXPECT_NEAR(bars->yorgunlukDegeri, 1 - 0.003 * (360 - 333.33), 1e-3);
    // Hunger ends near -0.08 and thirst near -0.8, so the slider checks below also cover values
    // under zero.
    EXPECT_NEAR(bars->hunger(), 1 - 0.003 * 360, 2e-3);
    EXPECT_NEAR(bars->thirst(), 1 - 0.005 * 360, 2e-3);
    EXPECT_FLOAT_EQ(component<rs::Slider>("hud.bars/thirst").value, bars->thirst());
    EXPECT_FLOAT_EQ(component<rs::Slider>("hud.bars/hunger").value, bars->hunger());
    EXPECT_EQ(component<rs::AudioSource>("bed1").playCount(), 1) << "the forced sleep runs once per load";
}

TEST_F(NeedsTest, NothingDrainsWhileTheGameIsPaused) {
    loadNeeds();
    engine.time.timeScale = 0;
    run(30);
    EXPECT_FLOAT_EQ(bars->yorgunlukDegeri, 1);
    EXPECT_FLOAT_EQ(bars->hunger(), 1);
    EXPECT_FLOAT_EQ(bars->thirst(), 1);
    engine.time.timeScale = 1;
    // Running on after the pause proves that the drain was held and not simply absent: ten seconds
    // cost 10 * 0.003 = 0.03 of fatigue and 10 * 0.005 = 0.05 of thirst.
    run(10, 0.05f);
    EXPECT_NEAR(bars->yorgunlukDegeri, 0.97f, 1e-4f);
    EXPECT_NEAR(bars->thirst(), 0.95f, 1e-4f);
}

TEST_F(NeedsTest, ASleepWritesTheKeysShowsTheOverlayForTenSecondsThenRefillsAndReloads) {
    struct Case {
        int bed;
        int spawnKey;  // "KarakterSpawn" afterwards; 7 is the value written before
    };
    // Beds 0 and 1 write their own number. For 2 and -1 the earlier 7 must stay, though the sleep
    // itself runs as usual.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 7}, {-1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bed);
        loadNeeds();
        store().setInt("Uyuyor", 0);
        store().setInt("KarakterSpawn", 7);
        YatakBak& bed = component<YatakBak>("bed2");
        bed.HangiYatak = c.bed;
        frame();
        // Low enough for the refill to show, yet above the yawn and forced sleep thresholds, so
        // the sleep can only come from the call below.
        bars->yorgunlukDegeri = 0.5f;

        bed.Uyu();
        EXPECT_EQ(store().getInt("Uyuyor", 0), 1);
        EXPECT_EQ(store().getInt("KarakterSpawn", 0), c.spawnKey);
        EXPECT_TRUE(asleep());
        auto& sound = component<rs::AudioSource>("bed2");
        EXPECT_TRUE(sound.isPlaying());

        // 9.9 s and then 0.2 s more bracket the ten second sleep from both sides.
        run(9.9f);
        EXPECT_FALSE(world->reloadRequested());
        EXPECT_TRUE(sound.isPlaying());
        EXPECT_LT(bars->yorgunlukDegeri, 0.5f) << "the bars drain during the sleep";
        run(0.2f);
        EXPECT_TRUE(world->reloadRequested());
        EXPECT_FALSE(sound.isPlaying());
        // The frames after the refill drain a little again, at most about 0.1 * 0.003 = 0.0003,
        // which the tolerance covers.
        EXPECT_NEAR(bars->yorgunlukDegeri, 1, 1e-3f);
    }
}

TEST_F(NeedsTest, TwoPressesWithinTheSleepStartTwoSleeps) {
    loadNeeds();
    frame();
    YatakBak& bed = component<YatakBak>("bed1");
    bed.Uyu();
    run(4);
    bed.Uyu();
    auto& sound = component<rs::AudioSource>("bed1");
    EXPECT_EQ(sound.playCount(), 2) << "the second press starts the sound again";
    // The presses come at 0 s and 4 s, so the sleeps end at 10 s and 14 s. This run stops at 10.1
    // s, between the two.
    run(6.1f);
    EXPECT_TRUE(world->reloadRequested());
    // Undoes the first refill; without this the value would already be near 1 and the second
    // ending could not be told apart.
    bars->yorgunlukDegeri = 0.5f;
    run(4);
    EXPECT_NEAR(bars->yorgunlukDegeri, 1, 1e-3f) << "the second sleep ends too";
}

TEST_F(NeedsTest, TheBedOffersItsSleepButtonWhileThePlayerStandsBesideIt) {
    loadNeeds();
    run(0.1f);
    rs::GameObject& prompt = object("bed1/prompt");
    EXPECT_FALSE(prompt.activeInHierarchy());

    // This spot is 1.2 units from the first bed along x, and 5.5 units from the second along z.
    object("player").setPosition({11.2f, 0, 0.5f});
    run(0.1f);
    ASSERT_TRUE(prompt.activeInHierarchy());
    EXPECT_FALSE(object("bed2/prompt").activeInHierarchy());

    // A tap on the button, through the event system.
    const rs::Button& button = component<rs::Button>("bed1/prompt.button");
    // Aims at the button's centre, read after the prompt has become active.
    const float x = button.screenRect.x + button.screenRect.w / 2, y = button.screenRect.y + button.screenRect.h / 2;
    input->injectTouch(1, rs::TouchPhase::Began, x, y);
    input->injectTouch(1, rs::TouchPhase::Ended, x, y);
    frame();
    frame();
    EXPECT_EQ(store().getInt("Uyuyor", 0), 1);
    EXPECT_TRUE(asleep());

    // The ten second sleep started by the tap is still running here, and leaving must hide the
    // prompt all the same.
    object("player").setPosition({0, 0, -10});
    run(0.1f);
    EXPECT_FALSE(prompt.activeInHierarchy());
}

}  // namespace
}  // namespace game::player_test
