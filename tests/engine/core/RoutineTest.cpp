// Routines: waits count scaled time (nothing resumes while paused), a frame wait resumes in the
// next frame, and a routine ends with its object being switched off or removed, not with its
// behaviour being disabled.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/World.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs one routine at a time and notes how far it got.
class Waiter : public Behaviour {
    RS_COMPONENT(Waiter)
public:
    // 0 means the routine has not begun, 1 that it reached its first wait, 2 that it passed that
    // one, and 3 that it ran to its end.
    int stage = 0;
    std::uint64_t resumedInFrame = 0;
    bool switchSelfOff = false;

    Routine waitTwoSeconds() {
        stage = 1;
        co_await waitSeconds(2);
        stage = 2;
        resumedInFrame = time().frameCount;
        co_await waitSeconds(2);
        stage = 3;
    }
    Routine waitOneFrame() {
        stage = 1;
        co_await nextFrame();
        stage = 2;
        resumedInFrame = time().frameCount;
        // This can end the routine from inside its own body. A coroutine may be destroyed just
        // while it is suspended, so its state has to last until the next wait, from which it is
        // not resumed.
        if (switchSelfOff) object().setActive(false);
        co_await nextFrame();
        stage = 3;
    }
};

class Routines : public ::testing::Test {
protected:
    Engine engine;
    World world{engine};
};

TEST_F(Routines, WaitingTwoSecondsStandsStillWhileTheTimeScaleIsZeroAndResumesAfterTwoScaledSeconds) {
    Waiter& w = world.create("w").add<Waiter>();
    world.frame(kFrame);
    engine.time.timeScale = 0;
    // Started while time already stands still, so no part of the two seconds can have passed
    // before the pause.
    w.startRoutine(w.waitTwoSeconds());
    EXPECT_EQ(w.stage, 1) << "a routine runs at once up to its first wait";
    const auto pausedAt = engine.time.frameCount;
    for (int i = 0; i < 600; ++i) world.frame(kFrame);
    EXPECT_EQ(engine.time.frameCount, pausedAt + 600) << "frames still run while paused";
    EXPECT_EQ(w.stage, 1);

    engine.time.timeScale = 1;
    // 119 frames of 1/60 s come to 1.983 s, one frame short of the wait.
    for (int i = 0; i < 119; ++i) world.frame(kFrame);
    EXPECT_EQ(w.stage, 1) << "resumed before two seconds had passed";
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 2) << "120 frames of 1/60 s are two seconds";
    // 600 paused frames, 119 short ones and the one that resumes it make 720.
    EXPECT_EQ(w.resumedInFrame, pausedAt + 720);

    // The second wait began in the frame that ended the first. At half scale each frame counts
    // 1/120 s, so 240 frames are needed.
    engine.time.timeScale = 0.5f;
    for (int i = 0; i < 239; ++i) world.frame(kFrame);
    EXPECT_EQ(w.stage, 2) << "at half speed two seconds take 240 frames";
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 3);
    // A routine that has run to its end is dropped from the world's list without any call from its
    // owner.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, WaitingAFrameResumesInTheNextFrame) {
    Waiter& w = world.create("w").add<Waiter>();
    world.frame(kFrame);
    w.startRoutine(w.waitOneFrame());
    const auto startedIn = engine.time.frameCount;
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 2);
    EXPECT_EQ(w.resumedInFrame, startedIn + 1);
    // The second frame wait is tested with time standing still, where a wait for seconds would not
    // move.
    engine.time.timeScale = 0;
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 3) << "a frame wait does not count game time";
}

TEST_F(Routines, EndWhenTheirObjectIsSwitchedOffOrRemovedButNotWhenTheBehaviourIsDisabled) {
    struct Case {
        const char* what;
        void (*act)(GameObject& parent, GameObject& child, Waiter& w);
        bool ends;
    };
    const Case cases[] = {
        {"object switched off", [](GameObject&, GameObject& c, Waiter&) { c.setActive(false); }, true},
        {"parent switched off", [](GameObject& p, GameObject&, Waiter&) { p.setActive(false); }, true},
        {"object removed", [](GameObject&, GameObject& c, Waiter&) { c.remove(); }, true},
        {"parent removed", [](GameObject& p, GameObject&, Waiter&) { p.remove(); }, true},
        {"behaviour disabled", [](GameObject&, GameObject&, Waiter& w) { w.setEnabled(false); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject& parent = world.create("parent");
        GameObject& child = world.create("child", &parent);
        // Two of the cases remove objects, after which the plain references are no longer valid.
        // These links tell which objects are left.
        ObjectRef parentRef(&parent), childRef(&child);
        Waiter& w = child.add<Waiter>();
        world.frame(kFrame);
        w.startRoutine(w.waitTwoSeconds());
        world.frame(kFrame);
        k.act(parent, child, w);
        // Removal takes effect at the end of this frame, so after it the count holds for removed
        // and switched-off objects alike.
        world.frame(kFrame);
        if (k.ends) {
            EXPECT_EQ(world.routineCount(), 0u);
        }
        // 180 frames are three seconds. A routine that lives on passes its first two-second wait
        // but not its second, so it stands at stage 2; an ended one stays at 1.
        for (int i = 0; i < 180; ++i) world.frame(kFrame);
        if (GameObject* still = childRef.get()) {
            EXPECT_EQ(still->get<Waiter>()->stage, k.ends ? 1 : 2);
            // Undoes either way of switching off. The three further seconds would be enough for a
            // surviving routine to finish, so an ended one that came back would show here.
            parent.setActive(true);
            child.setActive(true);
            for (int i = 0; i < 180; ++i) world.frame(kFrame);
            EXPECT_EQ(still->get<Waiter>()->stage, k.ends ? 1 : 3) << "an ended routine never comes back";
        }
        // The parent may already be gone, so it is removed through its link. This also takes a
        // child that is still there, leaving the world empty for the next case.
        if (GameObject* p = parentRef.get()) p->remove();
        world.frame(kFrame);
        EXPECT_EQ(world.routineCount(), 0u);
    }
}

TEST_F(Routines, EndWithoutHarmWhenTheirOwnStepSwitchesTheirObjectOff) {
    Waiter& w = world.create("w").add<Waiter>();
    w.switchSelfOff = true;
    // Starting runs the body to its first wait at once; the next frame resumes it, and there it
    // switches its own object off.
    w.startRoutine(w.waitOneFrame());
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 2);
    EXPECT_FALSE(w.object().activeInHierarchy());
    w.object().setActive(true);
    // Two frames with the object active again would be enough to finish the routine if it were
    // still waiting.
    world.frame(kFrame);
    world.frame(kFrame);
    EXPECT_EQ(w.stage, 2);
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, DoNotStartOnASwitchedOffObject) {
    GameObject& o = world.create("w");
    Waiter& w = o.add<Waiter>();
    o.setActive(false);
    w.startRoutine(w.waitOneFrame());
    // Calling waitOneFrame() makes the routine without running its body. The start is then
    // refused, so not even the part before the first wait has run.
    EXPECT_EQ(w.stage, 0);
    EXPECT_EQ(world.routineCount(), 0u);
}

}  // namespace
}  // namespace rs
