// The settings and pause menu on the real menu template: quality and volume at every load and
// from their buttons, the two rewards, the wake-up after a sleep in either order of the
// first-frame steps, the dog panel, the offline indicator, pause, continue and quit.
#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Widgets.h"
#include "game/shell/Garage.h"
#include "game/shell/SettingsZelk.h"
#include "tests/game/shell/ShellFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/player/YatakBak.h"
#include "game/player/YorgunlukController.h"
#include "support/Station.h"

namespace game::shell_test {
namespace {

// Tests the settings and pause menu: quality, volume, rewards, waking after a sleep, the dog
// panel, the network indicator and pausing. The fixture tests seed the store, call load(), add
// frame() where a first-frame step matters, and read the scene back; the store outlives the load,
// so a second load() plays the next start. The wake-up test builds its own small world to choose
// the order in which two components are created. The last test taps the gear in a whole station
// and looks for anything drawn over the open menu.
constexpr rs::Color kGreen{0, 1, 0, 1};
constexpr rs::Color kWhite{1, 1, 1, 1};

class SettingsZelkTest : public ShellWorld {
protected:
    SettingsZelk& settings() { return the<SettingsZelk>(); }
    rs::Image* image(int level) {
        SettingsZelk& s = settings();
        // Ordered by quality level, so links[1] is the medium image; level must be 0 to 3.
        rs::Link<rs::Image>* links[] = {&s.lowImg, &s.medImg, &s.highImg, &s.ultraImg};
        return links[level]->get();
    }
    // Which of the four images is green (-1: none, -2: more than one); the others must be white.
    int greenImage() {
        // A second green image turns the result into -2, and a third leaves it there because it no
        // longer equals -1. An image that is neither green nor white returns -3 at once, a value
        // no test expects.
        int green = -1;
        for (int level = 0; level < 4; ++level) {
            rs::Color c = image(level)->color;
            if (c == kGreen) green = green == -1 ? level : -2;
            else if (!(c == kWhite)) return -3;
        }
        return green;
    }
    float renderScale() { return component<rs::RenderSettings>("look.settings").renderScale; }
};

TEST_F(SettingsZelkTest, AFirstRunStoresMediumBeforeApplyingIt) {
    load();
    // The fallback of -1 shows that both keys were really written, not merely read with a default.
    // No frame() has run, so this happens during the load itself.
    EXPECT_EQ(store->getInt("QualitySec", -1), 1);
    EXPECT_EQ(store->getInt("QualitySecFirstTime", -1), 1);
    EXPECT_EQ(greenImage(), 1);
    EXPECT_FLOAT_EQ(renderScale(), 0.66f);
    EXPECT_FLOAT_EQ(settings().sesSlider->value, 0.5f);
    EXPECT_FLOAT_EQ(rs::AudioSource::listenerVolume, 0.5f);
    EXPECT_EQ(settings().tickSound->playCount(), 0) << "applying the level at load makes no click";
}

TEST_F(SettingsZelkTest, TheStoredQualityIsAppliedAtLoadAndAnOutOfRangeValueAppliesNothing) {
    struct Case {
        int stored;
        float scale;  // 0.9 is the scene's own value
        int green;    // -1: the images keep their scene colours (white)
    };
    // 4 and -1 sit just outside the four levels and INT_MAX far outside. Each must leave the
    // scene's own scale of 0.9 and the white images untouched.
    const Case cases[] = {{0, 0.5f, 0}, {1, 0.66f, 1}, {2, 0.84f, 2}, {3, 1.0f, 3}, {4, 0.9f, -1}, {-1, 0.9f, -1}, {INT_MAX, 0.9f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Marks the first run as over, so the load uses the stored level instead of starting from
        // medium.
        store->setInt("QualitySecFirstTime", 1);
        store->setInt("QualitySec", c.stored);
        load();
        EXPECT_FLOAT_EQ(renderScale(), c.scale);
        EXPECT_EQ(greenImage(), c.green);
        // The fallback 99 is not among the cases, so a removed key fails as well as a corrected
        // one.
        EXPECT_EQ(store->getInt("QualitySec", 99), c.stored) << "the store keeps what was there";
    }
}

TEST_F(SettingsZelkTest, AQualityButtonClicksHighlightsOneImageSetsTheScaleAndStoresTheLevel) {
    struct Case {
        void (SettingsZelk::*button)();
        int level;
        float scale;
    };
    // The order jumps between levels, 3, 0, 2, 1, so each press has to turn the previously green
    // image white again as well as colour its own.
    const Case cases[] = {{&SettingsZelk::UltraSec, 3, 1.0f},
                          {&SettingsZelk::LowSec, 0, 0.5f},
                          {&SettingsZelk::HighSec, 2, 0.84f},
                          {&SettingsZelk::MedSec, 1, 0.66f}};
    load();
    // Counts across the whole loop. The first press must bring the total to 1, which also requires
    // the load to have been silent.
    int clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        (settings().*c.button)();
        EXPECT_EQ(settings().tickSound->playCount(), ++clicks);
        EXPECT_EQ(greenImage(), c.level);
        EXPECT_FLOAT_EQ(renderScale(), c.scale);
        EXPECT_EQ(store->getInt("QualitySec", -1), c.level);
    }
    // A result of -1 means more than no green: the four images must all be white, or greenImage
    // would return -3.
    settings().QualitySifirla();
    EXPECT_EQ(greenImage(), -1);
}

TEST_F(SettingsZelkTest, TheVolumeSliderStoresAndFlushesAtOnceAndTheNextLoadShowsIt) {
    load();
    rs::Slider& slider = *settings().sesSlider;
    // Taken after the load, so the comparison measures the flushes of the slider change alone.
    const int before = store->flushes;
    slider.setValueFromUser(0.25f);  // as a drag does: the change event calls SesSeviyesiniAyarla
    EXPECT_FLOAT_EQ(store->getFloat("SesSeviyesi", -1), 0.25f);
    EXPECT_EQ(store->flushes, before + 1);
    EXPECT_FLOAT_EQ(rs::AudioSource::listenerVolume, 0.25f);

    // listenerVolume is static and survives the load, so it is moved away from 0.25 first; the
    // value seen afterwards has to come from the store.
    rs::AudioSource::listenerVolume = 1;
    load();
    // The slider is looked up again through settings(), not through the reference taken before the
    // load.
    EXPECT_FLOAT_EQ(settings().sesSlider->value, 0.25f);
    EXPECT_FLOAT_EQ(rs::AudioSource::listenerVolume, 0.25f);
}

TEST_F(SettingsZelkTest, ABadSavedVolumeFallsBackToTheDefaultWithALogLine) {
    // Comparisons with NaN are false, so an ordinary range clamp can let it through; it needs a
    // test of its own before it reaches the slider and the listener.
    store->setFloat("SesSeviyesi", std::numeric_limits<float>::quiet_NaN());
    load();
    EXPECT_FLOAT_EQ(settings().sesSlider->value, 0.5f);
    EXPECT_FLOAT_EQ(rs::AudioSource::listenerVolume, 0.5f);
    EXPECT_TRUE(rs::log::historyContains("saved volume is not a number"));
}

TEST_F(SettingsZelkTest, EachRewardAddsItsAmountOpensItsAddressAndIsNotOfferedAgain) {
    struct Case {
        void (SettingsZelk::*button)();
        const char* key;
        const char* panelId;
        const char* otherPanelId;
        const char* url;
    };
    const Case cases[] = {
        {&SettingsZelk::RateUS, "RateUsOylandi2", "menu/chatReward", "menu/storeReward", "https://discord.gg/roadside"},
        {&SettingsZelk::RateUSPuanVer, "RateUsOylandi", "menu/storeReward", "menu/chatReward",
         "https://play.google.com/store/apps/details?id=com.roadside.game"},
    };
    // Same order as cases: RateUS pays 3000 and marks RateUsOylandi2, while RateUSPuanVer pays
    // 1000 and marks RateUsOylandi, the key without the 2.
    const int amounts[] = {3000, 1000};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        // The store carries over from the pass before, so both rewards are set back to not taken
        // and the balance to a known amount.
        store->setInt("RateUsOylandi2", 0);
        store->setInt("RateUsOylandi", 0);
        store->setInt("MoneyPara", 1234567);
        load();
        frame();
        ASSERT_TRUE(byId(c.panelId).activeSelf());
        (settings().*c.button)();
        EXPECT_EQ(store->getInt("MoneyPara"), 1234567 + amounts[i]);
        EXPECT_EQ(settings().mevcutPara, 1234567 + amounts[i]);
        // 1234567 + 3000 = 1237567 and 1234567 + 1000 = 1235567, written with grouped digits.
        const std::string shown = i == 0 ? "1,237,567" : "1,235,567";
        EXPECT_EQ(component<rs::Label>("hud.money").text, shown);  // the station's one money label
        EXPECT_EQ(store->getInt(c.key), 1);
        EXPECT_FALSE(byId(c.panelId).activeSelf());
        EXPECT_FALSE(byId(std::string(c.panelId) + "Badge").activeSelf()) << "its second panel goes with it";
        // Stops the test before back() is called on an empty list, which would be undefined
        // behaviour.
        ASSERT_FALSE(engine.platform->openedUrls().empty());
        EXPECT_EQ(engine.platform->openedUrls().back(), c.url);

        // The second load reads the key the press has just stored: the taken reward stays hidden,
        // and the other one, still at 0, must be offered.
        load();
        frame();
        EXPECT_FALSE(byId(c.panelId).activeSelf()) << "taken rewards stay hidden at later loads";
        EXPECT_TRUE(byId(c.otherPanelId).activeSelf());
    }
}

TEST_F(SettingsZelkTest, ARewardWithNoAddressInTheSettingsStillPaysAndLogs) {
    const auto dir = std::filesystem::temp_directory_path() / "roadside-shell-no-settings";
    std::filesystem::create_directories(dir);
    // The directory exists but the file in it does not, so no address can be found when the reward
    // is pressed.
    engine.platform->loadSettings(dir / "missing.json");
    load();
    frame();
    settings().RateUS();
    // The store started without a balance, so the 3000 is the reward alone. Paying must not depend
    // on an address being there to open.
    EXPECT_EQ(store->getInt("MoneyPara"), 3000);
    EXPECT_TRUE(engine.platform->openedUrls().empty());
    EXPECT_TRUE(rs::log::historyContains("no web address under \"chatInviteUrl\""));
}

TEST_F(SettingsZelkTest, AfterASleepTheLoadResumesInTheWorldWithTheHeadsUpDisplay) {
    // A stored 1 makes this load skip the start menu; the flag is set back to 0 by the end of the
    // first frame.
    store->setInt("Uyuyor", 1);
    load();
    frame();
    EXPECT_TRUE(byId("world").activeInHierarchy());
    EXPECT_FALSE(byId("menu/startMenu").activeInHierarchy());
    EXPECT_FALSE(byId("menu/loading").activeInHierarchy());
    EXPECT_TRUE(byId("hud").activeInHierarchy());
    EXPECT_EQ(store->getInt("Uyuyor", -1), 0);
    run(8);  // the loading sequence's end switches the (hidden) overlay off and plays the fade
    EXPECT_TRUE(byId("world").activeInHierarchy());
    EXPECT_TRUE(byId("hud").activeInHierarchy());

    load();  // the flag is used up: the next load opens on the start menu
    frame();
    EXPECT_FALSE(byId("world").activeInHierarchy());
    EXPECT_TRUE(byId("menu/startMenu").activeInHierarchy());
    EXPECT_FALSE(byId("hud").activeInHierarchy());
}

// The two first-frame steps are not ordered; the wake-up must win in either order.
TEST(SettingsZelkWakeUp, WinsWhicheverFirstFrameStepRunsFirst) {
    // Creates the two components in both orders, since the one made first may also run its
    // first-frame step first.
    for (bool garageFirst : {true, false}) {
        SCOPED_TRACE(garageFirst ? "start menu first" : "settings menu first");
        registerGameTypes();
        // The listener volume is static and shared by the whole test program. It is saved before
        // the settings component can change it and put back at the end of each pass.
        const float listenerVolume = rs::AudioSource::listenerVolume;
        rs::Engine engine;
        engine.store->setInt("Uyuyor", 1);
        rs::World world(engine);
        rs::GameObject& menu = world.create("StartMenu");
        // The overlay is a child of the menu, so it counts as hidden once the menu is switched
        // off, even if its own switch is still on.
        rs::GameObject& loading = world.create("Loading", &menu);
        rs::GameObject& game = world.create("World");
        rs::GameObject& hud = world.create("HUD");
        // Starts switched off, so the check after the frame proves that the wake-up turned it on.
        hud.setActive(false);
        auto addGarage = [&] {
            Garage& g = world.create("GarageHost").add<Garage>();
            g.loading = &loading;
            g.GarajSahnesi = &menu;
            g.OyunSahnesi = &game;
            g.OyunCanvas = &hud;
        };
        auto addSettings = [&] {
            SettingsZelk& s = world.create("SettingsHost").add<SettingsZelk>();
            s.GarajSahne = &menu;
            s.OyunSahne = &game;
            s.OyunCanvas = &hud;
        };
        if (garageFirst) {
            addGarage();
            addSettings();
        } else {
            addSettings();
            addGarage();
        }
        // A single frame runs both first-frame steps, and the outcome must already be settled when
        // it ends.
        world.frame(1.0f / 60);
        EXPECT_TRUE(game.activeInHierarchy());
        EXPECT_FALSE(menu.activeInHierarchy());
        EXPECT_FALSE(loading.activeInHierarchy());
        EXPECT_TRUE(hud.activeInHierarchy());
        EXPECT_EQ(engine.store->getInt("Uyuyor", -1), 0);
        rs::AudioSource::listenerVolume = listenerVolume;
    }
}

TEST_F(SettingsZelkTest, AnOwnedDogBringsTheDogPanelBackAtEveryLoad) {
    load();
    frame();
    EXPECT_FALSE(byId("pet.commands").activeSelf());
    store->setInt("Dog1Buy", 1);
    // Two loads in a row, because owning a dog is lasting, unlike the sleep flag, which a single
    // load uses up.
    for (int i = 0; i < 2; ++i) {
        load();
        frame();
        EXPECT_TRUE(byId("pet.commands").activeSelf());
    }
}

TEST_F(SettingsZelkTest, TheOfflineIndicatorShowsTheNetworkAsLastAskedAndAsksAgainEveryHalfSecond) {
    // The device's real reachability path, on a clock and an interface list the test moves.
    double now = 100;
    bool online = false;
    // Counts how often the platform really asks for the network state, which separates a kept
    // answer from a fresh one that happens to be the same.
    int queries = 0;
    // Both lambdas capture by reference, so assigning to now or online is all it takes to move the
    // clock or cut the network. Running frames does not advance this clock.
    engine.platform->setReachabilitySource([&] { return now; }, [&] { ++queries; return online; });
    load();
    frame();
    EXPECT_TRUE(byId("menu/offline").activeInHierarchy());
    EXPECT_EQ(queries, 1);

    // The network comes back: frames within half a second of the last ask keep its answer.
    online = true;
    for (double t : {0.1, 0.3, 0.49}) {
        now = 100 + t;
        frame();
        EXPECT_TRUE(byId("menu/offline").activeInHierarchy()) << t;
    }
    EXPECT_EQ(queries, 1);
    // Exactly half a second after the ask at 100, so the limit itself already counts as due.
    now = 100.5;
    frame();
    EXPECT_FALSE(byId("menu/offline").activeInHierarchy());
    EXPECT_EQ(queries, 2);

    // And lost again: the next ask is half a second after that one.
    online = false;
    // 0.4 s after the ask at 100.5, so the online answer still stands although the network is
    // gone; at 101.0 the half second is complete and the third query sees the loss.
    now = 100.9;
    frame();
    EXPECT_FALSE(byId("menu/offline").activeInHierarchy());
    now = 101.0;
    frame();
    EXPECT_TRUE(byId("menu/offline").activeInHierarchy());
    EXPECT_EQ(queries, 3);
}

TEST_F(SettingsZelkTest, PauseStopsGameTimeContinueResumesItAndEveryLoadResumesIt) {
    load();
    frame();
    settings().PauseGame();
    // Read after the pause, so a second of frames must leave this number exactly where it is.
    const float before = engine.time.time;
    run(1);
    EXPECT_FLOAT_EQ(engine.time.time, before);
    settings().Continue();
    run(1);
    EXPECT_NEAR(engine.time.time, before + 1, 0.02f);

    // Loading while paused must not leave the new scene frozen: the time scale sits in the engine,
    // which stays the same across loads, so it has to be set back to 1.
    settings().PauseGame();
    load();
    EXPECT_FLOAT_EQ(engine.time.timeScale, 1);

    EXPECT_FALSE(engine.quitRequested);
    // Quitting is only a request recorded on the engine, which is why the test can go on and read
    // the flag.
    settings().QuitGame();
    EXPECT_TRUE(engine.quitRequested);
}

TEST_F(SettingsZelkTest, TheFrameRateIsSetToSixtyAtTheFirstFrame) {
    load();
    // Still -1 after the load, which shows that the rate is set by a first-frame step and not by
    // loading.
    EXPECT_EQ(engine.targetFrameRate, -1);
    frame();
    EXPECT_EQ(engine.targetFrameRate, 60);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a at x
// 0 and width 10 and b at x 10, the test 10 < 10 is false.
bool overlap(const rs::Rect2& a, const rs::Rect2& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Climbs from o through its parents. The root counts as being under itself, and a null o gives
// false.
bool isUnder(const rs::GameObject* o, const rs::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// How opaque a laid-out widget draws (0: it shows nothing).
float drawnAlpha(const rs::Widget& w) {
    if (auto* i = dynamic_cast<const rs::Image*>(&w)) return i->color.a;
    // A label with no text draws nothing, whatever the alpha of its colour.
    if (auto* l = dynamic_cast<const rs::Label*>(&w)) return l->text.empty() ? 0 : l->color.a;
    if (auto* b = dynamic_cast<const rs::Button*>(&w)) return b->color.a;
    // Any other kind of widget counts as fully opaque, so one that covers the menu is reported and
    // not overlooked.
    return 1;
}

// The station's pause menu, opened with the gear as a player taps it, at moments of play that
// lay something over the screen: wherever it can be opened, nothing outside it is drawn over
// any of its controls.
TEST(PauseMenu, IsReadableWheneverTheGearOpensIt) {
    enum class Moment { Playing, Yawning, Sleeping };
    struct Case {
        const char* name;
        Moment moment;
        bool opens;  // the gear takes the tap
    };
    const Case cases[] = {
        {"playing", Moment::Playing, true},
        {"half-way into a yawn", Moment::Yawning, true},
        {"asleep (the sleep overlay takes the tap)", Moment::Sleeping, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::Station station;
        rs::World& w = station.world();
        station.run(1);
        if (c.moment == Moment::Yawning) {
            support::the<YorgunlukController>(w).yorgunlukDegeri = 0.15f;  // the yawns begin
            station.run(1.5f);
            // Makes sure the eye overlay is really up at the moment of the tap; otherwise this
            // case would only repeat the plain one.
            ASSERT_TRUE(support::byId(w, "needs/eyes").activeInHierarchy());
        } else if (c.moment == Moment::Sleeping) {
            support::the<YatakBak>(w).Uyu();
            station.run(1);
        }

        auto* ui = w.system<rs::UiSystem>();
        auto* input = w.system<rs::Input>();
        const rs::Button& gear = support::component<rs::Button>(w, "menu/gearButton");
        float x = 0, y = 0;
        // The touch is placed where the layout says the gear can be tapped, so the tap takes the
        // same route through overlapping widgets as a player's would.
        ASSERT_TRUE(ui->tapPoint(gear, x, y));
        // Down and up are sent with a frame between them, and both use finger 9 so that they
        // belong to the same touch.
        input->injectTouch(9, rs::TouchPhase::Began, x, y);
        station.frame();
        input->injectTouch(9, rs::TouchPhase::Ended, x, y);
        station.run(0.5f);

        const rs::GameObject& menu = support::byId(w, "menu/settings");
        ASSERT_EQ(menu.activeInHierarchy(), c.opens);
        // While asleep the menu has to stay shut, so there are no controls to examine.
        if (!c.opens) continue;
        EXPECT_EQ(w.time().timeScale, 0);

        // Every control of the menu, and whatever is drawn after it that is not part of it.
        const auto& items = ui->items();
        int controls = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const rs::Widget& control = *items[i].widget;
            // Keeps the widgets of the menu that can take a touch and passes over mere decoration.
            if (!isUnder(items[i].object.get(), menu) || !control.raycastTarget) continue;
            ++controls;
            // Starts after the control's own place in the list, since only later items are drawn
            // on top of it.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const rs::Widget& over = *items[j].widget;
                // The menu may cover itself, and anything under 2 percent opacity is treated as
                // invisible, as an overlay faded almost to nothing would be.
                if (isUnder(items[j].object.get(), menu) || drawnAlpha(over) < 0.02f) continue;
                if (overlap(over.screenRect, control.screenRect)) {
                    ADD_FAILURE() << over.object().path() << " is drawn over " << control.object().path();
                    // One report per control is enough. ADD_FAILURE does not end the test, so the
                    // remaining controls are still examined.
                    break;
                }
            }
        }
        // Without this the case would pass when the filter matched nothing and the loops had
        // compared nothing.
        EXPECT_GT(controls, 5);
    }
}

}  // namespace
}  // namespace game::shell_test
