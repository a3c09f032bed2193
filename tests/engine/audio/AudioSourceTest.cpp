// Tests of the play state of sound sources in a headless world (the audio module over a
// silent device, as the headless game runs): play, one-shots, stop, non-looping sources
// ending after their clip's length, loops playing on, and sources stopping when their object
// is switched off or removed.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using rs::AudioSource;
using rs::ClipLibrary;

constexpr float kFrame = 1.0f / 60;

class AudioSourceState : public ::testing::Test {
protected:
    AudioSourceState() : device(rs::AudioDevice::open(/*headless=*/true)), world(engine) {
        world.addSystem(std::make_unique<rs::AudioSystem>(world, *device));
    }

    AudioSource& source(const char* clip, bool loop = false) {
        auto& s = world.create(clip).add<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.frame(kFrame);
    }

    std::unique_ptr<rs::AudioDevice> device;
    rs::Engine engine;
    rs::World world;
};

TEST_F(AudioSourceState, HeadlessRunsAreSilent) { EXPECT_FALSE(device->isOpen()); }

TEST_F(AudioSourceState, APlayEndsAfterItsClipsLength) {
    for (const char* clip : {"horn", "ui_click", "thunder", "door"}) {
        SCOPED_TRACE(clip);
        AudioSource& s = source(clip);
        const float length = ClipLibrary::instance().length(clip);
        s.play();
        EXPECT_TRUE(s.isPlaying());
        run(length - 2 * kFrame);
        EXPECT_TRUE(s.isPlaying());
        run(3 * kFrame);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(s.playCount(), 1);
    }
}

TEST_F(AudioSourceState, PlayingAgainStartsTheClipOver) {
    AudioSource& s = source("horn");
    s.play();
    run(0.6f);
    s.play();
    run(0.6f);  // past the first play's end, within the second's
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 2);
}

TEST_F(AudioSourceState, ALoopPlaysUntilStopped) {
    AudioSource& s = source("engine", /*loop=*/true);
    s.play();
    run(5);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    run(0.5f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceState, StopEndsAPlayAtOnce) {
    AudioSource& s = source("thunder");
    s.play();
    run(0.5f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.stop();  // stopping a stopped source is harmless
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceState, AOneShotCountsAsAPlayAndEndsWithItsClip) {
    AudioSource& s = source("money");
    s.playOneShot();
    s.playOneShot();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 2);
    EXPECT_EQ(s.oneShotCount(), 2);
    run(ClipLibrary::instance().length("money") + 2 * kFrame);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceState, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    auto& o = world.create("radio");
    o.setActive(false);
    auto& s = o.add<AudioSource>();
    s.clip = "ambience_day";
    s.loop = true;
    s.playOnAwake = true;
    run(0.1f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 0);
    o.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1);
}

// Switching off the object, a parent, or the source itself stops it; switching back on does
// not resume it, unless it plays on awake.
TEST_F(AudioSourceState, SwitchingOffStopsItAndSwitchingOnOnlyReplaysOnAwake) {
    enum class Off { Object, Parent, Component };
    for (Off how : {Off::Object, Off::Parent, Off::Component})
        for (bool onAwake : {false, true}) {
            SCOPED_TRACE(testing::Message() << "how " << static_cast<int>(how) << ", on awake " << onAwake);
            auto& parent = world.create("pump");
            auto& child = world.create("nozzle", &parent);
            auto& s = child.add<AudioSource>();
            s.clip = "fuel_flow";
            s.loop = true;
            s.playOnAwake = onAwake;
            s.play();
            run(0.2f);
            ASSERT_TRUE(s.isPlaying());
            auto set = [&](bool on) {
                if (how == Off::Object) child.setActive(on);
                if (how == Off::Parent) parent.setActive(on);
                if (how == Off::Component) s.setEnabled(on);
            };
            set(false);
            EXPECT_FALSE(s.isPlaying());
            run(0.2f);
            set(true);
            EXPECT_EQ(s.isPlaying(), onAwake);
        }
}

TEST_F(AudioSourceState, AnUnknownClipPlaysForOneSecondAndIsReportedOnce) {
    rs::log::clearHistory();
    AudioSource& s = source("hoorn");
    s.play();
    run(0.9f);
    EXPECT_TRUE(s.isPlaying());
    run(0.2f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(rs::log::historyCount("\"hoorn\""), 1);
}

}  // namespace
