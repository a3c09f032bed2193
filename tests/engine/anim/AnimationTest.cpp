// Tests of clips playing in a world: keyframes move the targets, clips loop or stop at their end
// holding the pose, stop() holds it too, paused time stands still, play() takes the default
// clip, clip files are read from the assets folder (the station's own clips among them), and
// every kind of fault is logged once without posing anything or crashing.
#include "engine/anim/AnimationSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"

namespace {

namespace fs = std::filesystem;
using rs::Animation;
using rs::Vec3;

// Twenty frames to the second, so the times used below (0.25, 0.5, 1.25 s) are whole numbers of
// frames.
constexpr float kFrame = 0.05f;

// "slide" moves the arm 2 m along x over 1 s (turning it a quarter and doubling its size on the
// way); "spin" loops; "pose" has no length.
constexpr const char* kClips = R"({"clips": [
    {"name": "slide", "tracks": [
        {"target": "Body/Arm", "property": "position", "keys": [[0, 0, 0, 0], [1, 2, 0, 0]]},
        {"target": "Body/Arm", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]},
        {"target": "Body/Arm", "property": "scale", "keys": [[0, 1, 1, 1], [1, 2, 2, 2]]}]},
    {"name": "spin", "length": 1, "loop": true, "tracks": [
        {"target": "Body/Arm", "property": "position", "keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}]},
    {"name": "fade", "tracks": [
        {"target": "Body", "property": "alpha", "keys": [[0, 1, 0, 0], [1, 0, 0, 0]]}]},
    {"name": "lift", "tracks": [
        {"target": "Body", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]},
        {"target": "Nope/Arm", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]},
        {"target": "Ghost", "property": "scale", "keys": [[0, 1, 1, 1]]}]}]})";

// The tolerance applies to each component on its own. Angles are compared with a wider one,
// because they go through a quaternion and back.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A door with a body and an arm below it, and the Animation on the door. Track targets are paths
// from that object, so "Body/Arm" finds the arm.
class Clips : public ::testing::Test {
protected:
    Clips() : world(std::make_unique<rs::World>(engine)) {
        system = &world->addSystem(std::make_unique<rs::AnimationSystem>(*world));
        EXPECT_TRUE(system->addClipSet("test", kClips));
        door = &world->create("door");
        body = &world->create("Body", door);
        arm = &world->create("Arm", body);
        anim = &door->add<Animation>();
        anim->clipSet = "test";
        // Cleared last, so that the tests count only lines logged after the setup.
        rs::log::clearHistory();
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when
        // the division lands just below a whole number.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world->frame(kFrame);
    }
    float armX() const { return arm->localPosition().x; }

    // Declared before the world, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the engine outlives the world.
    rs::Engine engine;
    std::unique_ptr<rs::World> world;
    rs::AnimationSystem* system = nullptr;
    rs::GameObject *door = nullptr, *body = nullptr, *arm = nullptr;
    Animation* anim = nullptr;
};

TEST_F(Clips, MoveTheirTargetsAlongTheKeyframes) {
    // A position no key holds, so the zero seen after the first frame must have been written by
    // the clip.
    arm->setLocalPosition({9, 9, 9});
    anim->play("slide");
    // This frame does not advance the clip: the 0.5 s run after it ends at exactly 0.5. That is
    // why other tests run 0.05f plus the time they want to reach.
    world->frame(kFrame);  // the start's pose shows in the frame of the play
    expectNear(arm->localPosition(), {0, 0, 0});
    run(0.5f);
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
    expectNear(arm->localPosition(), {1, 0, 0});
    expectNear(arm->localRotation().eulerAngles(), {0, 45, 0}, 1e-2f);
    expectNear(arm->localScale(), {1.5f, 1.5f, 1.5f});
    expectNear(body->localPosition(), {0, 0, 0});  // objects without tracks stay as they are
}

TEST_F(Clips, FadeTheOpacityOfWhatTheirTargetDraws) {
    auto& shade = body->add<rs::Image>();
    // Starts fully transparent, so the 1 after the first frame comes from the track. An alpha
    // track uses only the first of a key's three values.
    shade.color = {0, 0, 0, 0};
    anim->play("fade");
    world->frame(kFrame);
    EXPECT_FLOAT_EQ(shade.color.a, 1.0f);
    run(0.5f);
    EXPECT_NEAR(shade.color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(shade.color.r, 0.0f) << "only the opacity changes";
    run(1.0f);
    EXPECT_FLOAT_EQ(shade.color.a, 0.0f);
}

TEST_F(Clips, ThatDoNotLoopStopAtTheirEndHoldingTheLastPose) {
    anim->play("slide");
    // 19 frames, the first of which shows time 0, so the clip stands at 0.9 s. The next four would
    // take it to 1.1 s, but its time is held at the length, 1.0.
    run(0.95f);
    EXPECT_TRUE(anim->isPlaying());
    run(0.2f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->time(), 1.0f);
    expectNear(arm->localPosition(), {2, 0, 0});
    expectNear(arm->localRotation().eulerAngles(), {0, 90, 0}, 1e-2f);
    // Stopped, the clip no longer writes: someone else may move the arm now.
    arm->setLocalPosition({5, 0, 0});
    run(0.5f);
    EXPECT_FLOAT_EQ(armX(), 5);
}

TEST_F(Clips, ThatLoopStartOverAndKeepPlaying) {
    anim->play("spin");
    // 26 frames bring the clip to 1.25 s, which wraps to 0.25 and puts the arm at 4 * 0.25 = 1.
    // The arm moves 4 m per second, so its tolerance is four times that of the time.
    run(0.05f + 1.25f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(anim->time(), 0.25f, 1e-3f);
    EXPECT_NEAR(armX(), 1.0f, 4e-3f);
    // Three whole rounds, so the time must come back to the same 0.25.
    run(3.0f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(anim->time(), 0.25f, 1e-3f);
}

TEST_F(Clips, HoldThePoseWhenStoppedAndStartOverWhenPlayedAgain) {
    anim->play("slide");
    run(0.05f + 0.5f);
    anim->stop();
    run(0.5f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(armX(), 1.0f, 1e-4f);
    anim->play("slide");
    // One frame is enough to tell a restart from a resume: the arm is back at 0 instead of going
    // on from 1.
    world->frame(kFrame);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(armX(), 0.0f, 1e-6f);
    EXPECT_EQ(anim->playCount(), 2);
}

TEST_F(Clips, StandStillWhileTheTimeScaleIsZero) {
    anim->play("slide");
    run(0.05f + 0.25f);
    engine.time.timeScale = 0;
    run(1.0f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(anim->time(), 0.25f, 1e-4f);
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
    // Double speed: 0.25 s of frames add 0.5 s to the clip, from 0.25 to 0.75, so the arm reaches
    // 1.5.
    engine.time.timeScale = 2;
    run(0.25f);
    EXPECT_NEAR(armX(), 1.5f, 1e-3f);
}

TEST_F(Clips, PlayTheDefaultClipWhenNoneIsNamed) {
    anim->defaultClip = "slide";
    anim->play();
    // The default's name is filled in by play() itself, before any frame has run.
    EXPECT_EQ(anim->currentClip(), "slide");
    run(0.05f + 0.5f);
    EXPECT_NEAR(armX(), 1.0f, 1e-4f);
}

TEST_F(Clips, PlayedWhileTheirObjectIsSwitchedOffStartWhenItIsShownAndPauseWhileHidden) {
    door->setActive(false);
    // The system counts only animations whose object is active, and the door carries the only one
    // here.
    EXPECT_EQ(system->animationCount(), 0u);
    anim->play("slide");
    run(0.5f);
    EXPECT_NEAR(armX(), 0.0f, 1e-6f);
    door->setActive(true);
    // Had the clip run while hidden, the arm would be past 0.5 by now; it begins with its start
    // pose in the first visible frame.
    run(0.05f + 0.25f);
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
    door->setActive(false);
    run(0.5f);
    door->setActive(true);
    // No extra start frame this time: the clip resumes at 0.25 and reaches 0.5, so the arm is at
    // 1.
    run(0.25f);
    EXPECT_NEAR(armX(), 1.0f, 1e-4f);
}

TEST_F(Clips, SkipMissingTargetsWithOneLinePerClipAndGoOnWhenATargetIsRemoved) {
    anim->play("lift");
    run(0.05f + 0.5f);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 1e-4f);
    anim->play("lift");
    run(0.1f);
    // Both missing targets share one line, and the second play adds none. The track on "Body" runs
    // on regardless.
    EXPECT_EQ(rs::log::historyCount("clip \"lift\" has no target \"Nope/Arm\", \"Ghost\""), 1);

    anim->play("slide");
    world->frame(kFrame);
    // Removed in mid-clip, after the targets were found. The arm pointer must not be used from
    // here on.
    arm->remove();
    run(0.5f);  // the arm's tracks now point at nothing
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(Clips, ThatCannotBeFoundAreLoggedOnceAndPoseNothing) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("roadside-anim-faults-" + std::to_string(::getpid()));
    fs::create_directories(dir / "anims");
    // The JSON breaks off on purpose. The temporary stream closes at the end of the statement, so
    // the text is on disk before the system reads it.
    std::ofstream(dir / "anims" / "broken.json") << R"({"clips": [{"name": "broken", "tracks": [)";
    engine.assetsDir = dir.string() + "/";

    struct Case {
        const char* clipSet;
        const char* clip;
        const char* warning;
        const char* error;  // logged once when the set is first looked at, or null
    };
    // With an empty clip set the clip's own name picks the file: "broken" leads to broken.json.
    const Case cases[] = {
        {"test", "dance", "no clip \"dance\" (clip set \"test\" has no such clip)", nullptr},
        {"", "wave", "no clip \"wave\" (no file " , nullptr},
        {"", "broken", "no clip \"broken\" (", "broken.json: bad JSON"},
        {"../test", "slide", "(clip set name \"../test\" refused)", "\"../test\" refused: it must be a plain"},
        {"anims/test", "slide", "(clip set name \"anims/test\" refused)", "\"anims/test\" refused: it must be"},
        {"", "", "nothing to play (no clip named and no default clip)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        rs::log::clearHistory();
        // The "slide" keys keep x between 0 and 2, so an arm still at 7 proves that nothing was
        // posed.
        arm->setLocalPosition({7, 0, 0});
        anim->clipSet = c.clipSet;
        // Two plays of six frames each, so a warning repeated per play or per frame would push the
        // count above 1.
        for (int plays = 0; plays < 2; ++plays) {
            anim->play(c.clip);
            run(0.3f);
        }
        EXPECT_EQ(rs::log::historyCount(c.warning), 1);
        if (c.error) {
            EXPECT_EQ(rs::log::historyCount(c.error), 1);
        }
        EXPECT_TRUE(anim->isPlaying());  // the game's play state stays as it set it
        EXPECT_FLOAT_EQ(armX(), 7);
        anim->stop();
    }
    // Bad text given in code is refused as well, and the good set stays.
    EXPECT_FALSE(system->addClipSet("test", "{}"));
    // A set handed over in code has to pass the same name rule as one read from a file, even when
    // its text is valid.
    EXPECT_FALSE(system->addClipSet("../x", kClips));
    EXPECT_NE(system->clipSet("test"), nullptr);
    fs::remove_all(dir);
}

// The clips the station's money labels play, from the real assets folder, through a scene.
TEST(StationClips, PopTheEarnedMoneyAndPulseTheTotal) {
    // Makes the component types known by name, so that the loader can create "Animation" from the
    // scene text.
    rs::registerEngineTypes();
    rs::Engine engine;
    engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
    rs::World world(engine);
    world.addSystem(std::make_unique<rs::AnimationSystem>(world));
    rs::SceneLoader loader(engine.assetsDir);
    rs::log::clearHistory();
    loader.loadText(world, R"({"objects": [
        {"id": "popup", "name": "EarnedPopup",
         "components": [{"type": "Animation", "defaultClip": "money_popup_rise"}]},
        {"id": "total", "name": "MoneyLabel",
         "components": [{"type": "Animation", "defaultClip": "money_total_pulse"}]}]})");
    rs::GameObject& popup = *world.findByPath("EarnedPopup");
    rs::GameObject& total = *world.findByPath("MoneyLabel");
    popup.get<Animation>()->play();
    total.get<Animation>()->play();

    float popupPeak = 0, totalPeak = 0;
    world.frame(kFrame);
    EXPECT_NEAR(popup.localScale().x, 0.6f, 1e-4f);
    // Twelve frames cover 0.6 s, in which both clips must finish. The peaks are sampled every 0.05
    // s, so each clip's largest scale has to fall on a frame, or within 0.001 of its value, to be
    // seen.
    for (int i = 0; i < 12; ++i) {
        world.frame(kFrame);
        popupPeak = std::max(popupPeak, popup.localScale().x);
        totalPeak = std::max(totalPeak, total.localScale().x);
    }
    EXPECT_NEAR(popupPeak, 1.1f, 1e-3f);
    EXPECT_NEAR(totalPeak, 1.25f, 1e-3f);
    for (rs::GameObject* o : {&popup, &total}) {
        EXPECT_FALSE(o->get<Animation>()->isPlaying());
        expectNear(o->localScale(), {1, 1, 1});
    }
    // The history was cleared before the scene was loaded, so a complaint naming Animation from
    // either loading or playing fails the test.
    EXPECT_FALSE(rs::log::historyContains("Animation"));
}

}  // namespace
