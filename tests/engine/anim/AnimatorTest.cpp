// Tests of the Animator's procedural poses on a figure with the conventional parts: walking
// swings legs and arms in opposition at the walk cycle and bobs the body, the figure returns
// exactly to its rest pose and is then left alone, sitting and sleeping pose it (sleep wins),
// poses blend over blendSeconds, and the scene sets the tuning fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace {

using rs::Animator;
using rs::GameObject;
using rs::Quat;
using rs::Vec3;

constexpr float kFrame = 1.0f / 60;

class Figure : public ::testing::Test {
protected:
    Figure() : world(std::make_unique<rs::World>(engine)) {
        world->addSystem(std::make_unique<rs::AnimationSystem>(*world));
        person = &world->create("customer");
        body = part("Body", person, {0, 1, 0}, {});
        // Limbs hang below the body; the left leg rests slightly turned, to show the rest pose
        // is the one the figure had, not an identity.
        legL = part("LegL", body, {-0.1f, -0.4f, 0}, Quat::euler({5, 0, 0}));
        legR = part("LegR", body, {0.1f, -0.4f, 0}, {});
        armL = part("ArmL", body, {-0.3f, 0.4f, 0}, {});
        armR = part("ArmR", body, {0.3f, 0.4f, 0}, {});
        animator = &person->add<Animator>();
    }
    GameObject* part(const char* name, GameObject* parent, Vec3 position, Quat rotation) {
        GameObject& o = world->create(name, parent);
        o.setLocalPosition(position);
        o.setLocalRotation(rotation);
        rest.push_back({&o, position, o.localRotation()});
        return &o;
    }
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world->frame(kFrame);
    }
    // The part's turn about its own x axis away from its rest pose, in degrees.
    float swingOf(const GameObject* o) const {
        for (const Rest& r : rest)
            if (r.object == o) return (r.rotation.conjugate() * o->localRotation()).eulerAngles().x;
        return 0;
    }
    // Where a point hanging 1 m below the part points, in its parent's space.
    static Vec3 hangingDirection(const GameObject* o) { return o->localRotation().rotate({0, -1, 0}); }
    void expectAtRest() const {
        for (const Rest& r : rest) {
            SCOPED_TRACE(r.object->name());
            EXPECT_NEAR(distance(r.object->localPosition(), r.position), 0, 1e-5f);
            const Quat q = r.object->localRotation();
            EXPECT_NEAR(std::fabs(q.w * r.rotation.w + q.x * r.rotation.x + q.y * r.rotation.y + q.z * r.rotation.z), 1,
                        1e-5f);
        }
    }

    struct Rest {
        GameObject* object;
        Vec3 position;
        Quat rotation;
    };
    rs::Engine engine;
    std::unique_ptr<rs::World> world;
    GameObject *person = nullptr, *body = nullptr, *legL = nullptr, *legR = nullptr, *armL = nullptr, *armR = nullptr;
    Animator* animator = nullptr;
    std::vector<Rest> rest;
};

TEST_F(Figure, WalkingSwingsLegsAndArmsInOppositionAndBobsTheBody) {
    animator->setBool("IsWalking", true);
    run(0.5f);  // past the blend in
    world->frame(0.007f);  // so that no frame below falls exactly on a turn of the swing
    float peak = 0, lowestBody = 10, highestBody = -10;
    int crossings = 0;
    float last = swingOf(legL);
    for (int i = 0; i < 60; ++i) {
        world->frame(kFrame);
        const float s = swingOf(legL);
        peak = std::max(peak, std::fabs(s));
        if ((s > 0) != (last > 0)) ++crossings;
        last = s;
        EXPECT_NEAR(swingOf(legR), -s, 1e-2f);
        EXPECT_NEAR(swingOf(armL), -s, 1e-2f);
        EXPECT_NEAR(swingOf(armR), s, 1e-2f);
        lowestBody = std::min(lowestBody, body->localPosition().y);
        highestBody = std::max(highestBody, body->localPosition().y);
    }
    EXPECT_NEAR(peak, animator->walkSwing, 0.5f);
    EXPECT_EQ(crossings, 4);  // two full cycles in a second at 2 Hz
    EXPECT_NEAR(lowestBody, 1.0f, 5e-3f);
    EXPECT_NEAR(highestBody, 1.0f + animator->walkBob, 1e-3f);

    // Running swings further.
    animator->setBool("IsRunning", true);
    run(0.5f);
    peak = 0;
    for (int i = 0; i < 60; ++i) {
        world->frame(kFrame);
        peak = std::max(peak, std::fabs(swingOf(legL)));
    }
    EXPECT_NEAR(peak, animator->runSwing, 1.0f);
}

TEST_F(Figure, ReturnsToItsRestPoseWhenWalkingStopsAndThenLeavesItAlone) {
    animator->setBool("IsWalking", true);
    run(0.8f);
    EXPECT_GT(std::fabs(swingOf(legR)) + std::fabs(swingOf(legL)), 1.0f);
    animator->setBool("IsWalking", false);
    run(0.1f);
    EXPECT_EQ(animator->targetPose(), Animator::Pose::Rest);
    run(0.2f);
    expectAtRest();
    // Settled, the parts are free for clips and behaviours to move.
    legR->setLocalPosition({3, 3, 3});
    run(0.5f);
    EXPECT_EQ(legR->localPosition(), Vec3(3, 3, 3));
}

TEST_F(Figure, SitsAndSleepsWithSleepWinningOverTheOthers) {
    struct Case {
        const char* name;
        bool walking, sitting, sleeping;
        float bodyDrop, bodyTilt;
        bool legsForward;
    };
    const Case cases[] = {
        {"sitting", false, true, false, 0.4f, 0, true},
        {"sitting while walking", true, true, false, 0.4f, 0, true},
        {"sleeping", false, false, true, 0.3f, 80, false},
        {"sleeping while sitting", true, true, true, 0.3f, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->setBool("IsWalking", c.walking);
        animator->setBool("IsSitting", c.sitting);
        animator->setBool("IsSleeping", c.sleeping);
        run(0.5f);
        EXPECT_NEAR(body->localPosition().y, 1.0f - c.bodyDrop, 1e-4f);
        EXPECT_NEAR(body->localRotation().eulerAngles().z, c.bodyTilt, 1e-2f);
        for (const GameObject* leg : {legL, legR}) {
            const Vec3 d = hangingDirection(leg);
            if (c.legsForward) {
                // Raised 80 degrees towards +z: nearly level, pointing forward.
                EXPECT_NEAR(std::atan2(d.z, -d.y) * rs::kRadToDeg, 80.0f + (leg == legL ? -5.0f : 0.0f), 1e-2f);
            } else {
                EXPECT_NEAR(swingOf(leg), 0, 1e-2f);
            }
        }
        animator->setBool("IsWalking", false);
        animator->setBool("IsSitting", false);
        animator->setBool("IsSleeping", false);
        run(0.5f);
        expectAtRest();
    }
}

TEST_F(Figure, WalksOnTheFlagValueItIsToldToAndRestsWhileTheFlagWasNeverSet) {
    struct Case {
        bool walkWhen;
        int flag;  // -1: never set
        Animator::Pose pose;
    };
    const Case cases[] = {
        {true, -1, Animator::Pose::Rest},  {true, 1, Animator::Pose::Walk},  {true, 0, Animator::Pose::Rest},
        {false, -1, Animator::Pose::Rest}, {false, 0, Animator::Pose::Walk}, {false, 1, Animator::Pose::Rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "walk when " << c.walkWhen << ", flag " << c.flag);
        Animator& a = world->create("walker").add<Animator>();
        a.walkWhenIsWalking = c.walkWhen;
        if (c.flag >= 0) a.setBool("IsWalking", c.flag == 1);
        EXPECT_EQ(a.targetPose(), c.pose);
    }
}

TEST_F(Figure, BlendsBetweenPosesOverBlendSeconds) {
    world->frame(kFrame);  // the rest pose is taken
    animator->setBool("IsSitting", true);
    run(0.1f);  // half of the 0.2 s blend
    EXPECT_NEAR(body->localPosition().y, 1.0f - 0.5f * animator->sitDrop, 1e-3f);
    animator->blendSeconds = 0;
    animator->setBool("IsSleeping", true);
    world->frame(kFrame);
    EXPECT_NEAR(body->localPosition().y, 1.0f - animator->sleepDrop, 1e-5f);
}

TEST_F(Figure, StandsStillWhileTheTimeScaleIsZero) {
    animator->setBool("IsWalking", true);
    run(0.6f);
    const Quat held = legL->localRotation();
    engine.time.timeScale = 0;
    run(0.5f);
    EXPECT_EQ(legL->localRotation(), held);
}

TEST(AnimatorParts, AnObjectWithoutThePartsIsPosedAsFarAsItHasThem) {
    rs::Engine engine;
    rs::World world(engine);
    world.addSystem(std::make_unique<rs::AnimationSystem>(world));
    GameObject& bare = world.create("post");
    bare.add<Animator>().setBool("IsSleeping", true);
    // A dog with no "Body": its first child that is not a limb bobs; its front legs are arms.
    GameObject& dog = world.create("dog");
    GameObject& torso = world.create("Torso", &dog);
    GameObject& front = world.create("ArmL", &dog);
    dog.add<Animator>().setBool("IsSleeping", true);
    for (int i = 0; i < 30; ++i) world.frame(kFrame);
    EXPECT_EQ(bare.localPosition(), Vec3());
    EXPECT_NEAR(torso.localPosition().y, -0.3f, 1e-4f);
    EXPECT_NEAR(front.localRotation().eulerAngles().x, 0, 1e-4f);
}

TEST(AnimationTypes, SceneFilesSetTheTuningFieldsAndTheClipSet) {
    rs::registerEngineTypes();
    rs::Engine engine;
    rs::World world(engine);
    rs::SceneLoader loader("");
    loader.loadText(world, R"({"objects": [{"id": "dog", "name": "dog", "components": [
        {"type": "Animator", "walkCycleHz": 3.5, "walkSwing": 30, "walkBob": 0.02, "runCycleHz": 5,
         "runSwing": 50, "runBob": 0.1, "sitLegAngle": 70, "sitDrop": 0.2, "sleepDrop": 0.15,
         "sleepTilt": 90, "blendSeconds": 0.1, "walkWhenIsWalking": false},
        {"type": "Animation", "defaultClip": "wag", "clips": ["wag"], "clipSet": "dog"}]}]})");
    const GameObject& dog = *world.findByPath("dog");
    const Animator& a = *dog.get<Animator>();
    EXPECT_FLOAT_EQ(a.walkCycleHz, 3.5f);
    EXPECT_FLOAT_EQ(a.walkSwing, 30);
    EXPECT_FLOAT_EQ(a.walkBob, 0.02f);
    EXPECT_FLOAT_EQ(a.runCycleHz, 5);
    EXPECT_FLOAT_EQ(a.runSwing, 50);
    EXPECT_FLOAT_EQ(a.runBob, 0.1f);
    EXPECT_FLOAT_EQ(a.sitLegAngle, 70);
    EXPECT_FLOAT_EQ(a.sitDrop, 0.2f);
    EXPECT_FLOAT_EQ(a.sleepDrop, 0.15f);
    EXPECT_FLOAT_EQ(a.sleepTilt, 90);
    EXPECT_FLOAT_EQ(a.blendSeconds, 0.1f);
    EXPECT_FALSE(a.walkWhenIsWalking);
    EXPECT_EQ(dog.get<rs::Animation>()->clipSet, "dog");
}

}  // namespace
