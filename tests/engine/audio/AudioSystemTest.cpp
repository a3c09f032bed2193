// Tests of what the audio module tells the device each frame, over a device that records it:
// voices start and stop with the play state, one-shots play over the source's own clip,
// volume, mute, loop and positions reach the voices, the listener follows the main camera,
// and sources of removed or switched-off objects stop.
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "RecordingDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

using rs::AudioSource;
using rs::ClipLibrary;
using rs::Vec3;

constexpr float kFrame = 1.0f / 60;

int clipOf(const char* name) { return ClipLibrary::instance().indexOf(name); }

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class AudioMirror : public ::testing::Test {
protected:
    AudioMirror() : world(std::make_unique<rs::World>(engine)) {
        audio = &world->addSystem(std::make_unique<rs::AudioSystem>(*world, device));
    }
    ~AudioMirror() override { AudioSource::listenerVolume = 1; }

    AudioSource& source(const char* clip, bool loop = false, rs::GameObject* parent = nullptr) {
        auto& s = world->create(clip, parent).add<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    void frame() { world->frame(kFrame); }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) frame();
    }

    rs::test::RecordingDevice device;
    rs::Engine engine;
    std::unique_ptr<rs::World> world;
    rs::AudioSystem* audio = nullptr;
};

TEST_F(AudioMirror, VoicesStartAndStopWithThePlayState) {
    AudioSource& s = source("horn");
    frame();
    EXPECT_EQ(device.activeVoices(), 0);

    s.play();
    frame();
    const auto* v = device.only(clipOf("horn"));
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->params.loop);
    EXPECT_NEAR(v->offset, 0, 1e-4);

    s.stop();
    frame();
    EXPECT_EQ(device.activeVoices(), 0);

    // A clip that ends on the device is taken back; the state ends it too, with no restart.
    s.play();
    frame();
    ASSERT_EQ(device.activeVoices(), 1);
    device.voices.begin()->second.ended = true;
    frame();
    EXPECT_EQ(device.activeVoices(), 0);
    run(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device.started.size(), 2u);
}

TEST_F(AudioMirror, AClipThatRunsOutInTheStateStopsItsVoice) {
    AudioSource& s = source("ui_click");
    s.play();
    frame();
    ASSERT_EQ(device.activeVoices(), 1);
    run(ClipLibrary::instance().length("ui_click") + 2 * kFrame);
    EXPECT_EQ(device.activeVoices(), 0);
}

TEST_F(AudioMirror, PlayingAgainRestartsTheClipOnANewVoice) {
    AudioSource& s = source("horn");
    s.play();
    frame();
    const auto first = device.started.back();
    s.play();
    frame();
    ASSERT_EQ(device.activeVoices(), 1);
    EXPECT_NE(device.started.back(), first);
    EXPECT_EQ(device.stopped.back(), first);

    // Stopped and played again within one frame: also a fresh start.
    s.stop();
    s.play();
    frame();
    EXPECT_EQ(device.started.size(), 3u);
    EXPECT_EQ(device.activeVoices(), 1);
}

TEST_F(AudioMirror, AOneShotPlaysOverTheRunningLoop) {
    AudioSource& s = source("engine", /*loop=*/true);
    s.play();
    frame();
    const auto loopVoice = device.started.back();
    s.playOneShot();
    frame();
    ASSERT_EQ(device.activeVoices(), 2);
    EXPECT_TRUE(device.voices.count(loopVoice));  // the loop was not restarted
    const auto shot = device.started.back();
    EXPECT_FALSE(device.voices.at(shot).params.loop);
    EXPECT_TRUE(device.voices.at(loopVoice).params.loop);

    device.voices.at(shot).ended = true;
    frame();
    EXPECT_EQ(device.activeVoices(), 1);
    EXPECT_TRUE(device.voices.count(loopVoice));

    // Stop silences the source's one-shots with it.
    s.playOneShot();
    frame();
    ASSERT_EQ(device.activeVoices(), 2);
    s.stop();
    frame();
    EXPECT_EQ(device.activeVoices(), 0);
}

TEST_F(AudioMirror, AOneShotOnAQuietSourceDoesNotStartItsOwnClip) {
    AudioSource& s = source("money");
    s.playOneShot();
    frame();
    EXPECT_EQ(device.activeVoices(), 1);
    s.playOneShot();  // two at once overlap
    frame();
    EXPECT_EQ(device.activeVoices(), 2);
    for (auto& [id, v] : device.voices) v.ended = true;
    run(ClipLibrary::instance().length("money") + 2 * kFrame);
    EXPECT_EQ(device.activeVoices(), 0);
    EXPECT_EQ(device.started.size(), 2u);
}

TEST_F(AudioMirror, VolumeMuteAndLoopReachTheVoiceEveryFrame) {
    struct Case {
        float volume;
        bool mute;
        float gain;
    };
    const Case cases[] = {{1, false, 1}, {0.25f, false, 0.25f}, {0.25f, true, 0}, {3, false, 1}, {-1, false, 0}};
    AudioSource& s = source("fuel_flow", /*loop=*/true);
    s.play();
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", mute " << c.mute);
        s.volume = c.volume;
        s.mute = c.mute;
        frame();
        const auto* v = device.only(clipOf("fuel_flow"));
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->params.gain, c.gain);
        EXPECT_TRUE(v->params.loop);
    }
    s.loop = false;
    frame();
    EXPECT_FALSE(device.only(clipOf("fuel_flow"))->params.loop);
}

TEST_F(AudioMirror, SpatialSourcesFollowTheirObjectAndFlatOnesSitAtTheListener) {
    auto& car = world->create("car");
    car.setPosition({10, 0, 5});
    AudioSource& engineSound = source("engine", true, &car);
    engineSound.object().setLocalPosition({0, 1, 2});
    AudioSource& click = source("ui_click");
    click.spatial = false;
    click.object().setPosition({40, 40, 40});
    engineSound.play();
    click.play();
    frame();
    const auto* e = device.only(clipOf("engine"));
    const auto* c = device.only(clipOf("ui_click"));
    ASSERT_TRUE(e && c);
    EXPECT_FALSE(e->params.relative);
    expectNear(e->params.position, {10, 1, 7});
    EXPECT_TRUE(c->params.relative);
    EXPECT_EQ(c->params.position, Vec3());

    car.setPosition({-3, 0, 0});
    frame();
    expectNear(device.only(clipOf("engine"))->params.position, {-3, 1, 2});
}

TEST_F(AudioMirror, TheListenerFollowsTheMainCameraWithTheListenerVolume) {
    auto& other = world->create("minimap").add<rs::Camera>();
    other.object().setPosition({100, 100, 100});
    auto& eye = world->create("eye").add<rs::Camera>();
    eye.isMain = true;
    eye.object().setPosition({1, 1.7f, -4});
    eye.object().setRotation(rs::Quat::euler({0, 90, 0}));
    AudioSource::listenerVolume = 0.4f;
    frame();
    expectNear(device.listenerPosition, {1, 1.7f, -4});
    EXPECT_EQ(device.listenerRotation, eye.object().rotation());
    EXPECT_FLOAT_EQ(device.listenerGain, 0.4f);

    // Without a main camera the ears stay where they were; the volume still applies.
    eye.object().setActive(false);
    AudioSource::listenerVolume = 2;
    frame();
    expectNear(device.listenerPosition, {1, 1.7f, -4});
    EXPECT_FLOAT_EQ(device.listenerGain, 1);
}

// However a source stops taking part, its voice and its one-shots stop with it.
TEST_F(AudioMirror, SourcesOfRemovedOrSwitchedOffObjectsStop) {
    enum class Off { Remove, RemoveParent, SwitchOff, SwitchOffParent, Disable };
    for (Off how : {Off::Remove, Off::RemoveParent, Off::SwitchOff, Off::SwitchOffParent, Off::Disable}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto& pump = world->create("pump");
        const rs::ObjectRef pumpLink(&pump);  // reads empty once the pump itself was the one removed
        AudioSource& s = source("fuel_flow", true, &pump);
        s.play();
        s.playOneShot();
        frame();
        ASSERT_EQ(device.activeVoices(), 2);
        switch (how) {
            case Off::Remove: s.object().remove(); break;
            case Off::RemoveParent: pump.remove(); break;
            case Off::SwitchOff: s.object().setActive(false); break;
            case Off::SwitchOffParent: pump.setActive(false); break;
            case Off::Disable: s.setEnabled(false); break;
        }
        frame();  // a removal takes effect at the end of this frame
        EXPECT_EQ(device.activeVoices(), 0);
        EXPECT_EQ(audio->sourceCount(), 0u);
        frame();
        EXPECT_EQ(device.activeVoices(), 0);
        if (rs::GameObject* left = pumpLink.get()) left->remove();
        frame();
    }
}

TEST_F(AudioMirror, ASourceThatJoinsWhilePlayingStartsPartWayThrough) {
    // A play begun while the object is off is not heard then; once the object is on, the
    // clip carries on from where the state says it is.
    auto& o = world->create("radio");
    auto& s = o.add<AudioSource>();
    s.clip = "ambience_night";
    s.loop = true;
    o.setActive(false);
    s.play();
    run(0.5f);
    EXPECT_EQ(device.activeVoices(), 0);
    o.setActive(true);
    frame();
    const auto* v = device.only(clipOf("ambience_night"));
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->offset, 0.5f + kFrame, 0.02f);
}

TEST_F(AudioMirror, ASystemAddedLateTakesInTheLiveSources) {
    rs::World late(engine);
    auto& s = late.create("horn").add<AudioSource>();
    s.clip = "horn";
    auto& asleep = late.create("asleep").add<AudioSource>();
    asleep.object().setActive(false);
    auto& system = late.addSystem(std::make_unique<rs::AudioSystem>(late, device));
    EXPECT_EQ(system.sourceCount(), 1u);
    s.play();
    late.frame(kFrame);
    EXPECT_NE(device.only(clipOf("horn")), nullptr);
}

TEST_F(AudioMirror, AnUnknownClipPlaysNothingAndIsReportedOnce) {
    rs::log::clearHistory();
    AudioSource& s = source("engin", true);
    s.play();
    run(0.5f);
    EXPECT_EQ(device.activeVoices(), 0);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(rs::log::historyCount("\"engin\""), 1);
}

TEST_F(AudioMirror, WhenEveryVoiceIsBusyTheSoundIsDroppedNotRetried) {
    device.limit = 1;
    AudioSource& a = source("engine", true);
    AudioSource& b = source("rain", true);
    a.play();
    b.play();
    run(0.2f);
    EXPECT_EQ(device.activeVoices(), 1);
    EXPECT_EQ(device.started.size(), 1u);
    EXPECT_TRUE(b.isPlaying());
}

TEST_F(AudioMirror, EveryVoiceStopsWhenTheWorldGoes) {
    source("engine", true).play();
    source("rain", true).playOneShot();
    frame();
    ASSERT_EQ(device.activeVoices(), 2);
    world.reset();
    EXPECT_EQ(device.activeVoices(), 0);
}

// A language button clicks and asks for the reload in the same frame; the world goes right
// after it. The click must be heard whole, and nothing else of the old scene goes on.
TEST_F(AudioMirror, AClipStartedInTheFrameBeforeAReloadPlaysOutAndEverythingElseStops) {
    struct Case {
        const char* name;
        bool reload;
    };
    for (const Case& c : {Case{"reload", true}, Case{"the world simply goes", false}}) {
        SCOPED_TRACE(c.name);
        device = {};
        world = std::make_unique<rs::World>(engine);
        audio = &world->addSystem(std::make_unique<rs::AudioSystem>(*world, device));
        source("engine", true).play();     // a loop running for a while
        source("horn").play();             // a clip started earlier, still playing
        AudioSource& thunder = source("thunder");
        thunder.playOneShot();             // an earlier one-shot, still playing
        frame();
        ASSERT_EQ(device.activeVoices(), 3);

        source("ui_click").play();             // the button's click
        source("cash").playOneShot();          // a one-shot in the same frame
        source("rain", true).play();           // a loop started in the same frame
        thunder.playOneShot();                 // a second one-shot of an older source
        if (c.reload) world->requestReload();
        frame();
        ASSERT_EQ(device.activeVoices(), 7);
        world.reset();

        EXPECT_EQ(device.activeVoices(), 0);
        std::vector<int> playingOut;
        for (const auto& [voice, state] : device.released) playingOut.push_back(state.clip);
        std::sort(playingOut.begin(), playingOut.end());
        std::vector<int> expected;
        if (c.reload) expected = {clipOf("ui_click"), clipOf("cash"), clipOf("thunder")};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(playingOut, expected);
    }
}

}  // namespace
