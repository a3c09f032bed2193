// The game clock on the real templates: the labels, the minute count and its frame limit, the
// midnight write and flush, the ambience and look bands that act once per load, and the start
// at 09:00 on the stored day at every scene load.
#include "game/world/OyunSaati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "AmbienceFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Light.h"
#include "engine/ui/Widgets.h"
#include "game/world/DayNightLook.h"

namespace game::world_test {
namespace {

// The heads-up labels, the ambience (showers switched off), the day-night look over a small
// city of one wall and one lamp, linked the way the station links them. `extraSet` adds
// overrides inside the ambience template.
std::string clockScene(const std::string& extraSet = "") {
    return R"({"objects": [
  {"id": "scenery", "name": "Scenery", "children": [
    {"id": "sun", "name": "Sun", "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1}]},
    {"id": "look", "name": "Look", "components": [{"type": "RenderSettings"}]},
    {"id": "wall", "name": "Wall", "components": [{"type": "MeshRenderer", "color": [0.8, 0.6, 0.4, 1]}]},
    {"id": "bulb", "name": "Bulb", "components": [{"type": "MeshRenderer", "color": [1, 0.95, 0.8, 1], "emissive": true}]}]},
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}],
   "children": [{"id": "hud.clock", "prefab": "world_clock_hud"}]},
  {"id": "daynight", "prefab": "world_daynight", "set": {"daynight": {
    "DayNightLook.sky": "look", "DayNightLook.sun": "sun", "DayNightLook.cityRoots": ["scenery"]}}},
  {"id": "rain", "prefab": "world_rain"},
  {"id": "ambience", "prefab": "world_ambience", "set": {
    "clock": {"OyunSaati.saatText": "hud.clock/time", "OyunSaati.dayText": "hud.clock/day",
              "OyunSaati.dayNightScript": "daynight")" +
           extraSet + R"(},
    "weather": {"Yagmur.enabled": false, "Yagmur.rainParticleSystem": "rain"}}}
]})";
}

class ClockTest : public AmbienceWorld {
protected:
    OyunSaati* clock = nullptr;

    void loadClock(const std::string& extraSet = "") {
        load(clockScene(extraSet));
        clock = &component<OyunSaati>("ambience/clock");
    }
    std::string timeText() { return component<rs::Label>("hud.clock/time").text; }
    std::string dayText() { return component<rs::Label>("hud.clock/day").text; }
    rs::AudioSource& source(const char* id) { return component<rs::AudioSource>(std::string("ambience/") + id); }
    // Which of the three loops plays ("" for none, "several" for more than one).
    std::string playing() {
        std::string which;
        for (const char* id : {"morning", "noon", "night"})
            if (source(id).isPlaying()) which = which.empty() ? id : "several";
        return which;
    }
    DayNightLook& look() { return component<DayNightLook>("daynight"); }
    int minutesSinceNine() const { return clock->hour() * 60 + clock->minute() - 9 * 60; }
};

TEST_F(ClockTest, AFirstRunShowsDayOneAtNineWithTheMorningAmbienceAndTheDayLook) {
    loadClock();
    frame();
    EXPECT_EQ(timeText(), "09:00");
    EXPECT_EQ(dayText(), "Day 1");
    EXPECT_EQ(clock->day(), 1);
    EXPECT_FALSE(engine.store->peek("Day").has_value()) << "the day is written only at midnight";
    EXPECT_EQ(playing(), "morning");
    EXPECT_EQ(clock->activeAmbience(), &source("morning"));
    EXPECT_FALSE(look().isNight);
    EXPECT_FALSE(component<rs::MeshRenderer>("bulb").emissive) << "the street lamps are off by day";
    EXPECT_FALSE(object("daynight/light0").activeSelf());
}

TEST_F(ClockTest, CountsOneMinutePerDelayAndAtMostOneMinuteAFrame) {
    struct Case {
        float delay, frameSeconds;
        int frames, minutes;
    };
    const Case cases[] = {
        {1.0f, 0.25f, 40, 10},    // four frames to a minute
        {0.3f, 0.25f, 40, 20},    // what passes the delay is dropped: a minute every second frame
        {60.0f, 0.25f, 480, 2},   // the code's default: a game minute per minute of play
        {0.01f, 0.25f, 40, 40},   // a delay below the frame time: one minute per frame
        {0.0f, 0.25f, 40, 40},    // no delay at all: still one per frame
        {-5.0f, 0.25f, 40, 40},
        {0.1f, 0.333f, 40, 40},   // a long frame's remainder is dropped, not carried
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        loadClock(R"(, "OyunSaati.zamanGecikmesi": )" + std::to_string(c.delay));
        frames(c.frames, c.frameSeconds);
        EXPECT_EQ(minutesSinceNine(), c.minutes);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02d:%02d", 9 + c.minutes / 60, c.minutes % 60);
        EXPECT_EQ(timeText(), expected);
    }
}

TEST_F(ClockTest, EachBandSwitchesTheAmbienceAndTheLookOnceAtItsFirstHour) {
    loadClock(R"(, "OyunSaati.zamanGecikmesi": 0)");  // one game minute per frame
    struct Checkpoint {
        int minutes;  // since 09:00
        const char* label;
        const char* playing;
        bool night;
    };
    const Checkpoint checkpoints[] = {
        {1, "09:01", "morning", false},  {179, "11:59", "morning", false}, {180, "12:00", "noon", false},
        {539, "17:59", "noon", false},   {540, "18:00", "night", true},    {899, "23:59", "night", true},
        {900, "00:00", "night", true},   {1439, "08:59", "night", true},
        // 09:00 of the next day: every band has acted in this load, so nothing changes.
        {1440, "09:00", "night", true},  {1620, "12:00", "night", true},
    };
    int done = 0;
    for (const Checkpoint& c : checkpoints) {
        SCOPED_TRACE(c.label);
        frames(c.minutes - done);
        done = c.minutes;
        EXPECT_EQ(timeText(), c.label);
        EXPECT_EQ(playing(), c.playing);
        EXPECT_EQ(look().isNight, c.night);
        EXPECT_EQ(object("daynight/light0").activeSelf(), c.night);
    }
    EXPECT_EQ(source("morning").playCount(), 1);
    EXPECT_EQ(source("noon").playCount(), 1);
    EXPECT_EQ(source("night").playCount(), 1);
}

TEST_F(ClockTest, MidnightStoresTheNextDayFlushesAndRewritesTheDayLabelInTheSameFrame) {
    const auto dir = std::filesystem::temp_directory_path() / ("roadside_clock_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine.store = rs::KeyStore::open(dir);
    engine.store->setInt("Day", 4);
    ASSERT_TRUE(engine.store->flush());

    loadClock(R"(, "OyunSaati.zamanGecikmesi": 0)");
    frames(899);
    EXPECT_EQ(timeText(), "23:59");
    EXPECT_EQ(dayText(), "Day 4");

    frame();
    EXPECT_EQ(timeText(), "00:00");
    EXPECT_EQ(dayText(), "Day 5");
    EXPECT_EQ(engine.store->getInt("Day", 0), 5);
    // Committed at once: a second connection to the same file already reads it.
    EXPECT_EQ(rs::KeyStore::open(dir)->getInt("Day", 0), 5);
    EXPECT_EQ(source("night").playCount(), 1) << "the night band does not fire again";

    engine.store.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(ClockTest, TheDayCounterStopsAtItsLargestValueInsteadOfWrappingAtMidnight) {
    engine.store->setInt("Day", 2147483646);
    loadClock(R"(, "OyunSaati.zamanGecikmesi": 0)");
    frames(900);  // the first midnight
    EXPECT_EQ(engine.store->getInt("Day", 0), 2147483647);
    frames(1440);  // and the next
    EXPECT_EQ(engine.store->getInt("Day", 0), 2147483647);
    EXPECT_EQ(dayText(), "Day 2147483647");
}

TEST_F(ClockTest, TwoBandsOnOneSourceKeepItPlayingWithoutARestart) {
    loadClock(R"(, "OyunSaati.oglenSesi": "ambience/morning", "OyunSaati.zamanGecikmesi": 0)");
    frame();
    const double started = source("morning").startedAt();
    frames(179);  // 12:00
    ASSERT_EQ(timeText(), "12:00");
    EXPECT_TRUE(source("morning").isPlaying());
    EXPECT_EQ(source("morning").playCount(), 1);
    EXPECT_EQ(source("morning").startedAt(), started);
    frames(360);  // 18:00
    EXPECT_EQ(playing(), "night");
}

TEST_F(ClockTest, EverySceneLoadStartsAtNineOnTheStoredDay) {
    engine.store->setInt("Day", 7);
    loadClock(R"(, "OyunSaati.zamanGecikmesi": 0)");
    frames(1000);  // past midnight: day 8, 01:40, the night look on
    ASSERT_EQ(engine.store->getInt("Day", 0), 8);
    ASSERT_TRUE(look().isNight);

    // The reload after a sleep: a fresh world over the same store.
    loadClock();
    frame();
    EXPECT_EQ(timeText(), "09:00");
    EXPECT_EQ(dayText(), "Day 8");
    EXPECT_EQ(playing(), "morning");
    EXPECT_FALSE(look().isNight);
    EXPECT_EQ(component<rs::Light>("sun").intensity, 1.0f);
}

TEST_F(ClockTest, UnlinkedLabelsSourcesAndLookAreLoggedOnceAndTheClockStillRuns) {
    load(R"({"objects": [{"id": "clock", "name": "Clock",
        "components": [{"type": "OyunSaati", "zamanGecikmesi": 0}]}]})");
    clock = &component<OyunSaati>("clock");
    frames(600);  // through the morning, noon and night bands
    EXPECT_EQ(clock->hour(), 19);
    EXPECT_EQ(rs::log::historyCount("OyunSaati: saatText is not linked"), 1);
    EXPECT_EQ(rs::log::historyCount("OyunSaati: dayText is not linked"), 1);
    EXPECT_EQ(rs::log::historyCount("OyunSaati: an ambience source is not linked"), 1);
    EXPECT_EQ(rs::log::historyCount("OyunSaati: dayNightScript is not linked"), 1);
}

}  // namespace
}  // namespace game::world_test
