// The frame: fixed 0.02 s physics steps of scaled time, none while paused, the frame time cap,
// and the order of the phases inside one frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::journal;
using fixture::TestRecorder;

// Counts the physics steps a module is given and writes its phases into the journal.
class ProbeSystem : public WorldSystem {
public:
    int steps = 0;
    // These starting values lie outside the expected step length, so the first step replaces both.
    // With no step they stay as set, which is why the test below reads them just when steps were
    // due.
    float smallestDt = 1e9f, largestDt = 0;
    void physicsStep(float dt) override {
        ++steps;
        smallestDt = std::min(smallestDt, dt);
        largestDt = std::max(largestDt, dt);
        journal().add("system:physics");
    }
    void lateFrame() override { journal().add("system:late"); }
};

// Notes the time it sees in its physics step, and runs a routine that writes each frame.
class TimeProbe : public Behaviour {
    RS_COMPONENT(TimeProbe)
public:
    // Stays at -1 until a physics step has run, so a missing step cannot pass for a delta of zero.
    float physicsDelta = -1;
    bool sawInPhysicsStep = false;
    void onPhysicsStep() override {
        physicsDelta = time().deltaTime;
        sawInPhysicsStep = time().inPhysicsStep;
    }
    Routine everyFrame() {
        for (;;) {
            co_await nextFrame();
            journal().add("routine");
        }
    }
};

class Frames : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    // Members are built in this order: the world takes the engine, and the probe is added to the
    // finished world. Reordering them would use a member before it exists.
    Engine engine;
    World world{engine};
    ProbeSystem& probe = world.addSystem(std::make_unique<ProbeSystem>());
};

TEST_F(Frames, TakeFixedPhysicsStepsOfScaledTime) {
    struct Case {
        float frameSeconds;
        float timeScale;
        int frames;
        int steps;
    };
    // Steps are frames times seconds times scale, divided by 0.02. Twelve frames of 1/60 s at half
    // scale give 0.1 s, so 5 steps. The totals land on a step boundary, so a rounding drift can
    // show up as one step too few or too many.
    const Case cases[] = {
        {1.0f / 60, 1, 6, 5},     {1.0f / 60, 1, 600, 500}, {1.0f / 30, 1, 3, 5},     {0.02f, 1, 50, 50},
        {1.0f / 60, 0.5f, 12, 5}, {1.0f / 60, 0, 120, 0},   {1.0f / 144, 1, 144, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.frames << " frames of " << k.frameSeconds << " s at scale "
                                        << k.timeScale);
        // Each case gets its own engine and world, so neither the time scale nor unspent physics
        // time carries over into the next.
        Engine e;
        World w(e);
        ProbeSystem& p = w.addSystem(std::make_unique<ProbeSystem>());
        TestRecorder& r = w.create("r").add<TestRecorder>();
        e.time.timeScale = k.timeScale;
        for (int i = 0; i < k.frames; ++i) w.frame(k.frameSeconds);
        EXPECT_EQ(p.steps, k.steps);
        EXPECT_EQ(r.physicsSteps, k.steps);
        EXPECT_EQ(r.frames, k.frames) << "frames run whatever the time scale";
        if (k.steps > 0) {
            EXPECT_FLOAT_EQ(p.smallestDt, 0.02f);
            EXPECT_FLOAT_EQ(p.largestDt, 0.02f);
        }
    }
}

TEST_F(Frames, GiveBehavioursTheFixedStepAsDeltaTimeInsidePhysicsSteps) {
    TimeProbe& t = world.create("t").add<TimeProbe>();
    // One frame of 1/60 s is shorter than a 0.02 s step. Three make 0.05 s, enough for two steps
    // with 0.01 s left.
    for (int i = 0; i < 3; ++i) world.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(t.physicsDelta, 0.02f);
    EXPECT_TRUE(t.sawInPhysicsStep);
    // Outside the step the shared time must be back to the frame's own values, or per-frame code
    // would read the physics step instead.
    EXPECT_FALSE(engine.time.inPhysicsStep);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 1.0f / 60);
}

TEST_F(Frames, CapTheFrameTimeAtAThirdOfASecond) {
    world.frame(5.0f);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 0.333f);
    EXPECT_FLOAT_EQ(engine.time.unscaledDeltaTime, 0.333f);
    EXPECT_FLOAT_EQ(engine.time.time, 0.333f);
    // 0.333 s holds 16 whole steps (0.32 s), and the remaining 0.013 s is too short for another.
    EXPECT_EQ(probe.steps, 16);
    world.frame(-1.0f);
    EXPECT_FLOAT_EQ(engine.time.time, 0.333f) << "a negative frame time does not run time backwards";
}

TEST_F(Frames, RunPhysicsThenPerFrameStepsThenRoutinesThenLateSteps) {
    fixture::registerTestTypes();
    TimeProbe& t = world.create("t").add<TimeProbe>();
    world.create("r").add<TestRecorder>();
    t.startRoutine(t.everyFrame());
    world.frame(1.0f / 60);
    world.frame(1.0f / 60);  // the first with a physics step
    journal().clear();
    // The two frames before gave 0.0333 s and used one step, leaving 0.0133 s. Adding 0.02 s makes
    // exactly one step due, so each phase appears once in the journal.
    world.frame(0.02f);
    EXPECT_EQ(journal().lines(),
              (std::vector<std::string>{"r:physics", "system:physics", "r:frame", "routine", "r:late", "system:late"}));
}

}  // namespace
}  // namespace rs
