// Tests of opening the sound device: headless never opens one; OpenAL Soft's null driver (what
// a machine without sound hardware ends up with) gives a working device that the audio module
// drives; left to itself, opening never fails; and when no driver at all can open, the game
// runs silent with one info line.
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using rs::AudioDevice;
using rs::AudioSource;

TEST(AudioDevice, HeadlessNeverOpensOne) {
    rs::log::clearHistory();
    auto device = AudioDevice::open(/*headless=*/true);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(device->start(0, {}, 0), 0u);
    EXPECT_EQ(rs::log::historyCount("udio device"), 0);
}

TEST(AudioDevice, OpensWithTheNullDriverAndPlaysTheWorldsSources) {
    // The driver list is read when OpenAL first starts in the process.
    setenv("ALSOFT_DRIVERS", "null", 1);
    rs::log::clearHistory();
    auto device = AudioDevice::open(/*headless=*/false);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->isOpen());
    EXPECT_FALSE(device->name().empty());
    // One line naming the device, nothing else (no clip failed to load).
    EXPECT_EQ(rs::log::history().size(), 1u);
    EXPECT_EQ(rs::log::historyCount("Audio device: "), 1);

    rs::Engine engine;
    {
        rs::World world(engine);
        world.addSystem(std::make_unique<rs::AudioSystem>(world, *device));
        auto& hum = world.create("car").add<AudioSource>();
        hum.clip = "engine";
        hum.loop = true;
        hum.object().setPosition({4, 0, 6});
        auto& click = world.create("button").add<AudioSource>();
        click.clip = "ui_click";
        click.spatial = false;
        hum.play();
        click.play();
        click.playOneShot();
        world.frame(1.0f / 60);
        EXPECT_EQ(device->activeVoices(), 3);
        // The play state ends the click after its length in game time; the one-shot ends when
        // the device has played it out, which the null driver does in real time.
        for (int i = 0; i < 30; ++i) world.frame(1.0f / 60);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device->activeVoices() > 1 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.frame(1.0f / 60);
        }
        EXPECT_EQ(device->activeVoices(), 1);  // the clicks have ended, the hum goes on
        hum.object().setActive(false);
        EXPECT_EQ(device->activeVoices(), 0);
        hum.object().setActive(true);
        hum.play();
        world.frame(1.0f / 60);
        EXPECT_EQ(device->activeVoices(), 1);
    }
    EXPECT_EQ(device->activeVoices(), 0);
    EXPECT_EQ(rs::log::history().size(), 1u);
}

// The process's one device outlives the scene: a click started in the frame before a reload
// is still playing when the world has gone, and the device takes the voice back by itself once
// the click has ended.
TEST(AudioDevice, PlaysOutAClickStartedJustBeforeAReload) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = AudioDevice::open(/*headless=*/false);
    ASSERT_TRUE(device->isOpen());
    rs::Engine engine;
    {
        rs::World world(engine);
        world.addSystem(std::make_unique<rs::AudioSystem>(world, *device));
        auto& click = world.create("button").add<AudioSource>();
        click.clip = "ui_click";
        click.spatial = false;
        world.frame(1.0f / 60);
        click.play();
        world.requestReload();
        world.frame(1.0f / 60);
    }
    EXPECT_EQ(device->activeVoices(), 1) << "the click plays on";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->activeVoices() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device->setListener({}, {}, 1);  // what the next world's audio does every frame
    }
    EXPECT_EQ(device->activeVoices(), 0);
}

// These run in a fresh process each: OpenAL reads its driver list once, when it first starts.

// With the drivers left to the machine, opening never fails: a real device where there is
// sound, the null driver where there is none, and at worst silence; one info line says which.
TEST(AudioDeviceDeathTest, OpensWhateverTheMachineHasWithOneInfoLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("ALSOFT_DRIVERS");
            rs::log::setConsoleEnabled(false);
            rs::log::clearHistory();
            auto device = AudioDevice::open(/*headless=*/false);
            const char* expected = device && device->isOpen() ? "Audio device: " : "without sound";
            std::exit(device && rs::log::history().size() == 1 && rs::log::historyCount(expected) == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioDeviceDeathTest, RunsSilentWithOneInfoLineWhenNoDriverOpens) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            rs::log::setConsoleEnabled(false);
            rs::log::clearHistory();
            auto device = AudioDevice::open(/*headless=*/false);
            bool silent = device && !device->isOpen() && device->start(0, {}, 0) == 0;
            bool oneLine = rs::log::history().size() == 1 && rs::log::historyCount("without sound") == 1;
            std::exit(silent && oneLine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
