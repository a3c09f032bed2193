// Touch phases from injected fingers and from the mouse, keys and typed text, frame by frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rs {
namespace {

// Drives the input system with injected events instead of a real window and checks what it reports
// after each frame. The tests share one pattern: inject events, advance the world by a frame, then
// read the state, because expectations describe what a frame published rather than what was just
// injected. The fixture supplies a fresh engine, world and Input for each test, plus a helper that
// records one touch's phase over several frames.
class InputTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the engine must precede the world that
    // takes it, and the world must precede the Input created in it.
    Engine engine;
    World world{engine};
    Input& input = world.addSystem(std::make_unique<Input>(world));

    void frame() { world.frame(1.0f / 60.0f); }

    // The phases of touch `id` seen in each of the next `frames` frames ("-" when it is absent).
    std::vector<std::string> phasesOver(int id, int frames) {
        // The touch is looked up again after every frame rather than kept, since it disappears
        // once its gesture is over.
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            frame();
            const Touch* t = input.touch(id);
            out.push_back(t ? name(t->phase) : "-");
        }
        return out;
    }
    static std::string name(TouchPhase p) {
        switch (p) {
            case TouchPhase::Began: return "Began";
            case TouchPhase::Moved: return "Moved";
            case TouchPhase::Stationary: return "Stationary";
            case TouchPhase::Ended: return "Ended";
            case TouchPhase::Cancelled: return "Cancelled";
        }
        return "?";
    }
};

// Both events are queued before any frame runs, yet the release must wait for the second frame.
// Otherwise a quick tap would never be seen as Began.
TEST_F(InputTest, AFingerShowsOnePhaseChangePerFrameEvenWhenDownAndUpComeTogether) {
    input.injectTouch(3, TouchPhase::Began, 100, 200);
    input.injectTouch(3, TouchPhase::Ended, 100, 200);
    EXPECT_EQ(phasesOver(3, 3), (std::vector<std::string>{"Began", "Ended", "-"}));
}

TEST_F(InputTest, MovementAddsUpIntoOneDeltaPerFrame) {
    input.injectTouch(1, TouchPhase::Began, 10, 10);
    frame();
    // Two moves in one frame are measured from the last frame's position: 30 - 10 = 20 and 20 - 10
    // = 10. startX stays where the finger went down.
    input.injectTouch(1, TouchPhase::Moved, 15, 12);
    input.injectTouch(1, TouchPhase::Moved, 30, 20);
    frame();
    const Touch* t = input.touch(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(t->deltaX, 20);
    EXPECT_FLOAT_EQ(t->deltaY, 10);
    EXPECT_FLOAT_EQ(t->startX, 10);
    frame();
    ASSERT_NE(input.touch(1), nullptr);
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(input.touch(1)->deltaX, 0);
}

// The same gesture played by a finger and by the mouse gives the same phases, positions and
// deltas, frame by frame.
TEST_F(InputTest, TheMouseProducesTheSameTouchesAsOneFinger) {
    struct Step {
        enum { Down, Move, Up, Nothing } what;
        float x, y;
    };
    // The last press and release check a short tap, and its release at x = 12 also moves 2 from
    // the press, so the delta carried by Ended is compared too. Coordinates of Nothing steps are
    // not used.
    const std::vector<Step> gesture = {{Step::Down, 50, 60},  {Step::Move, 70, 65}, {Step::Nothing, 0, 0},
                                       {Step::Move, 90, 80},  {Step::Move, 95, 85}, {Step::Up, 95, 85},
                                       {Step::Nothing, 0, 0}, {Step::Down, 10, 10}, {Step::Up, 12, 10}};
    // Each run gets its own engine and world, so the second cannot inherit state from the first.
    // The id is left out of the recorded strings because it differs between the two.
    auto play = [&](bool mouse) {
        Engine e;
        World w(e);
        Input& in = w.addSystem(std::make_unique<Input>(w));
        const int id = mouse ? Input::kMouseTouchId : 7;
        std::vector<std::string> seen;
        for (const Step& s : gesture) {
            switch (s.what) {
                case Step::Down: mouse ? in.injectMouseButton(true, true, s.x, s.y) : in.injectTouch(id, TouchPhase::Began, s.x, s.y); break;
                case Step::Move: mouse ? in.injectMouseMove(s.x, s.y) : in.injectTouch(id, TouchPhase::Moved, s.x, s.y); break;
                case Step::Up: mouse ? in.injectMouseButton(true, false, s.x, s.y) : in.injectTouch(id, TouchPhase::Ended, s.x, s.y); break;
                case Step::Nothing: break;
            }
            w.frame(1.0f / 60.0f);
            const Touch* t = in.touch(id);
            seen.push_back(t ? name(t->phase) + " " + std::to_string(t->x) + "," + std::to_string(t->y) + " d" +
                                   std::to_string(t->deltaX) + "," + std::to_string(t->deltaY)
                             : "-");
        }
        // One frame more than the gesture has steps, to see that the touch is gone after its Ended
        // frame.
        w.frame(1.0f / 60.0f);
        seen.push_back(in.touch(id) ? "still down" : "-");
        return seen;
    };
    const auto finger = play(false);
    EXPECT_EQ(play(true), finger);
    // Two runs that saw no touch at all would also be equal, so these checks prove that the
    // gesture registered and finished.
    EXPECT_EQ(finger.front().substr(0, 5), "Began");
    EXPECT_EQ(finger.back(), "-");
}

TEST_F(InputTest, MouseMovesWithoutTheLeftButtonMakeNoTouch) {
    input.injectMouseMove(10, 10);
    input.injectMouseMove(40, 10);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FLOAT_EQ(input.mouseX(), 40);
}

TEST_F(InputTest, TheRightButtonDragsTheLookOnlyWhileHeld) {
    input.injectMouseMove(100, 100);
    input.injectMouseButton(false, true, 100, 100);
    // The look delta is counted from where the button went down: 110 - 100 = 10 and 95 - 100 = -5.
    input.injectMouseMove(110, 95);
    frame();
    EXPECT_FLOAT_EQ(input.lookDeltaX(), 10);
    EXPECT_FLOAT_EQ(input.lookDeltaY(), -5);
    EXPECT_EQ(input.touchCount(), 0) << "the right button is no finger";
    input.injectMouseButton(false, false, 110, 95);
    // This move of 40 follows the release within the same frame and must add nothing, so the order
    // of events inside a frame matters.
    input.injectMouseMove(150, 95);
    frame();
    EXPECT_FLOAT_EQ(input.lookDeltaX(), 0);
}

TEST_F(InputTest, KeysAreHeldUntilReleasedAndPressedForOneFrame) {
    input.injectKey(Key::W, true);
    frame();
    EXPECT_TRUE(input.keyHeld(Key::W));
    EXPECT_TRUE(input.keyPressed(Key::W));
    frame();
    EXPECT_TRUE(input.keyHeld(Key::W));
    EXPECT_FALSE(input.keyPressed(Key::W));
    input.injectKey(Key::W, false);
    frame();
    EXPECT_FALSE(input.keyHeld(Key::W));
}

TEST_F(InputTest, TypedTextAndBackspacesArriveInOrderForOneFrame) {
    input.injectText("ş");
    input.injectBackspace();
    input.injectText("a");
    frame();
    const auto& edits = input.textEdits();
    // Asserted, not expected, because the indexing below needs three entries.
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].text, "ş");
    EXPECT_TRUE(edits[1].backspace);
    EXPECT_EQ(edits[2].text, "a");
    frame();
    EXPECT_TRUE(input.textEdits().empty());
}

TEST_F(InputTest, LosingTheWindowCancelsFingersAndReleasesKeys) {
    input.injectTouch(2, TouchPhase::Began, 5, 5);
    input.injectKey(Key::A, true);
    frame();
    input.cancelAll();
    frame();
    // The cancelled touch stays visible for exactly one frame, so readers can react to it, and is
    // gone after the next.
    ASSERT_NE(input.touch(2), nullptr);
    EXPECT_EQ(input.touch(2)->phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input.keyHeld(Key::A));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, EventsForUnknownFingersAreIgnored) {
    input.injectTouch(9, TouchPhase::Moved, 1, 1);
    input.injectTouch(9, TouchPhase::Ended, 1, 1);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace rs
