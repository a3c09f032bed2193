// Behaviour steps: creation steps before first-frame steps at a scene load, disabled behaviours,
// first-frame before per-frame, steps for live behaviours only, and step lists from overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::journal;
using fixture::TestRecorder;

// Shorter than the 0.02 s physics step, so the first frame of a new world has no physics step and
// the second has one. Six frames make 0.1 s, which is five steps.
constexpr float kFrame = 1.0f / 60.0f;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::registerTestTypes();
        // The journal is shared between tests, so entries from an earlier one would spoil the
        // order checks.
        journal().clear();
    }
    TestRecorder& recorderOf(const std::string& path) {
        GameObject* o = world.findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->get<TestRecorder>();
    }

    Engine engine;
    World world{engine};
};

// A, its child A1, a disabled behaviour on B and a switched-off C.
constexpr const char* kScene = R"({"objects": [
  {"id": "a", "name": "A", "components": [{"type": "TestRecorder"}],
   "children": [{"id": "a1", "name": "A1", "components": [{"type": "TestRecorder"}]}]},
  {"id": "b", "name": "B", "components": [{"type": "TestRecorder", "enabled": false}]},
  {"id": "c", "name": "C", "active": false, "components": [{"type": "TestRecorder"}]}
]})";

TEST_F(Lifecycle, RunsEveryCreationStepBeforeAnyLiveHookOrFirstFrameStepAtASceneLoad) {
    SceneLoader("").loadText(world, kScene, "lifecycle.json");
    // Parents come before their children and objects follow scene order. B is listed although its
    // behaviour is disabled; C is missing because the object itself is switched off.
    EXPECT_EQ(journal().whoGot("create"), (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_TRUE(journal().whoGot("first").empty()) << "first-frame steps wait for the first frame";

    world.frame(kFrame);
    const auto& lines = journal().lines();
    // The line count stands for "no other step seen yet". Creation steps form an unbroken start of
    // the journal exactly when the last of them comes before the first other line.
    int lastCreate = -1, firstOther = static_cast<int>(lines.size());
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].ends_with(":create")) lastCreate = i;
        else if (firstOther == static_cast<int>(lines.size())) firstOther = i;
    }
    EXPECT_LT(lastCreate, firstOther) << "a creation step came after another step";
    EXPECT_EQ(journal().whoGot("first"), (std::vector<std::string>{"A", "A1"}));
}

TEST_F(Lifecycle, GivesADisabledBehaviourItsCreationStepButNoOtherStepUntilEnabled) {
    SceneLoader("").loadText(world, kScene, "lifecycle.json");
    // Three frames cover 0.05 s, so two physics steps fall due. That makes the zero for B's
    // physics steps a real check and not a matter of too little time.
    for (int i = 0; i < 3; ++i) world.frame(kFrame);
    TestRecorder& b = recorderOf("B");
    EXPECT_EQ(b.creates, 1);
    // Counts cannot be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(b.enables + b.firstFrames + b.frames + b.lateFrames + b.physicsSteps, 0);

    b.setEnabled(true);
    // The enable hook runs inside setEnabled(), without waiting for a frame.
    EXPECT_EQ(b.enables, 1);
    EXPECT_EQ(b.firstFrames, 0) << "the first-frame step belongs to the next frame";
    journal().clear();
    world.frame(kFrame);
    EXPECT_EQ(b.firstFrames, 1);
    EXPECT_EQ(b.frames, 1);
    EXPECT_LT(journal().first("B:first"), journal().first("B:frame"));
    EXPECT_EQ(b.creates, 1);
}

TEST_F(Lifecycle, RunsTheCreationStepOfASwitchedOffObjectWhenItIsFirstSwitchedOn) {
    SceneLoader("").loadText(world, kScene, "lifecycle.json");
    world.frame(kFrame);
    TestRecorder& c = recorderOf("C");
    EXPECT_EQ(c.creates, 0);

    world.findByPath("C")->setActive(true);
    // Creation and enabling both happen inside setActive(), before the next frame, so code that
    // switches an object on can use its behaviours straight away.
    EXPECT_EQ(c.creates, 1);
    EXPECT_EQ(c.enables, 1);
    world.frame(kFrame);
    // Switched off and on with no frame in between: the disable and enable hooks must still run,
    // while creation and the first-frame step must not repeat.
    world.findByPath("C")->setActive(false);
    world.findByPath("C")->setActive(true);
    world.frame(kFrame);
    EXPECT_EQ(c.creates, 1) << "creation happens once per behaviour";
    EXPECT_EQ(c.firstFrames, 1) << "so does the first-frame step";
    EXPECT_EQ(c.enables, 2);
    EXPECT_EQ(c.disables, 1);
}

// A behaviour that brings a new recorder to life in the middle of the per-frame steps.
class Spawner : public Behaviour {
    RS_COMPONENT(Spawner)
public:
    // Set by the first per-frame step and then used as a guard, so one recorder is made however
    // many frames run.
    TestRecorder* made = nullptr;
    void onFrame() override {
        if (!made) made = &world().create("Spawned").add<TestRecorder>();
    }
};

TEST_F(Lifecycle, GivesABehaviourMadeDuringAFrameItsFirstFrameStepBeforeItsFirstPerFrameStep) {
    world.create("Spawner").add<Spawner>();
    world.frame(kFrame);
    Spawner* s = world.findByPath("Spawner")->get<Spawner>();
    ASSERT_NE(s->made, nullptr);
    EXPECT_EQ(s->made->creates, 1) << "made in an active object: created at once";
    EXPECT_EQ(s->made->frames, 0) << "no per-frame step before its first-frame step";

    // The whole journal is compared, so this also shows that the new recorder got no late step in
    // the frame that made it.
    EXPECT_EQ(journal().lines(), (std::vector<std::string>{"Spawned:create", "Spawned:enable"}));

    journal().clear();
    world.frame(kFrame);
    // By this second frame 0.033 s have passed, so a physics step is due as well. The first-frame
    // step has to come before that too, not just before the per-frame one.
    EXPECT_EQ(journal().lines(),
              (std::vector<std::string>{"Spawned:first", "Spawned:physics", "Spawned:frame", "Spawned:late"}));
}

TEST_F(Lifecycle, GivesFirstFrameOnceAndThenPerFrameStepsEveryFrame) {
    TestRecorder& r = world.create("R").add<TestRecorder>();
    for (int i = 0; i < 5; ++i) world.frame(kFrame);
    EXPECT_EQ(r.creates, 1);
    EXPECT_EQ(r.firstFrames, 1);
    EXPECT_EQ(r.frames, 5);
    EXPECT_EQ(r.lateFrames, 5);
    // The two entries are neighbours because the first frame is too short for a physics step,
    // which would otherwise fall between them.
    EXPECT_EQ(journal().first("R:first"), journal().first("R:frame") - 1);
}

TEST_F(Lifecycle, StepsOnlyLiveBehaviours) {
    struct Case {
        const char* what;
        // Plain function pointers are enough, since the lambdas capture nothing. Each gets all
        // three objects so that one signature fits every case.
        void (*off)(GameObject& parent, GameObject& child, TestRecorder& r);
        void (*on)(GameObject& parent, GameObject& child, TestRecorder& r);
    };
    const Case cases[] = {
        {"behaviour disabled", [](GameObject&, GameObject&, TestRecorder& r) { r.setEnabled(false); },
         [](GameObject&, GameObject&, TestRecorder& r) { r.setEnabled(true); }},
        {"object switched off", [](GameObject&, GameObject& c, TestRecorder&) { c.setActive(false); },
         [](GameObject&, GameObject& c, TestRecorder&) { c.setActive(true); }},
        {"parent switched off", [](GameObject& p, GameObject&, TestRecorder&) { p.setActive(false); },
         [](GameObject& p, GameObject&, TestRecorder&) { p.setActive(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject& parent = world.create("Parent");
        GameObject& child = world.create("Child", &parent);
        TestRecorder& r = child.add<TestRecorder>();
        world.frame(kFrame);
        // Two frames are 0.033 s, longer than one physics step, so at least one falls in them
        // whatever time the previous case left over.
        world.frame(kFrame);
        ASSERT_GT(r.physicsSteps, 0);
        k.off(parent, child, r);
        EXPECT_FALSE(r.isLive());
        // Counts are taken after switching off, so steps received before that do not matter.
        const int frames = r.frames, late = r.lateFrames, physics = r.physicsSteps;
        for (int i = 0; i < 6; ++i) world.frame(kFrame);
        EXPECT_EQ(r.frames, frames);
        EXPECT_EQ(r.lateFrames, late);
        EXPECT_EQ(r.physicsSteps, physics);
        EXPECT_EQ(r.disables, 1);

        k.on(parent, child, r);
        EXPECT_TRUE(r.isLive());
        for (int i = 0; i < 6; ++i) world.frame(kFrame);
        EXPECT_EQ(r.frames, frames + 6);
        EXPECT_EQ(r.lateFrames, late + 6);
        // Six frames are 0.1 s, exactly five steps, so the unspent time at the start does not
        // change the number. Steps missed while off are not made up.
        EXPECT_EQ(r.physicsSteps, physics + 5);
        EXPECT_EQ(r.firstFrames, 1);
        // The next case uses the same names in the same world. Removal waits for the end of a
        // frame, so the one after this call clears the objects away.
        parent.remove();
        world.frame(kFrame);
    }
}

// Behaviours overriding different steps, directly and through a base class.
class NoSteps : public Behaviour {
    RS_COMPONENT(NoSteps)
public:
    // Creation has no bit in the mask, so a class overriding just this hook must come out as zero.
    void onCreate() override {}
};
class FrameOnly : public Behaviour {
    RS_COMPONENT(FrameOnly)
public:
    void onFrame() override {}
};
class FrameAndLate : public FrameOnly {
    RS_COMPONENT(FrameAndLate)
public:
    void onLateFrame() override {}
};
class LeaveOnly : public Behaviour {
    RS_COMPONENT(LeaveOnly)
public:
    // Overriding this one trigger hook is enough to set Step::Trigger.
    void onTriggerLeave(Collider&) override {}
};

TEST(StepMask, ListsExactlyTheStepsAClassOverrides) {
    EXPECT_EQ(stepMaskOf<NoSteps>(), 0u);
    EXPECT_EQ(stepMaskOf<FrameOnly>(), unsigned(Step::Frame));
    EXPECT_EQ(stepMaskOf<FrameAndLate>(), unsigned(Step::Frame | Step::LateFrame)) << "an inherited override counts";
    EXPECT_EQ(stepMaskOf<LeaveOnly>(), unsigned(Step::Trigger));
    // The recorder also gets creation, enable, disable and removal hooks, but these add no bits.
    EXPECT_EQ(stepMaskOf<TestRecorder>(),
              unsigned(Step::Frame | Step::LateFrame | Step::PhysicsStep | Step::FirstFrame));
}

TEST(StepMask, IsTheOneOfTheConcreteClassWhetherMadeInCodeOrFromTheRegistry) {
    // The registry finds a class by its name, so the test types must be registered before create()
    // below asks for one.
    fixture::registerTestTypes();
    Engine engine;
    World world(engine);
    GameObject& o = world.create("o");
    EXPECT_EQ(o.add<FrameOnly>().stepMask(), unsigned(Step::Frame));
    EXPECT_EQ(o.add<NoSteps>().stepMask(), 0u);
    // The caller sees no concrete type here, just a Behaviour. The mask therefore has to be set
    // where the registry still knows the class, or it would describe the base and the recorder
    // would miss its steps.
    auto* made = dynamic_cast<Behaviour*>(TypeRegistry::instance().create("TestRecorder", o));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->stepMask(), stepMaskOf<TestRecorder>());
}

}  // namespace
}  // namespace rs
