// Touch and keyboard input for one world: fingers with per-frame phases, the mouse acting as
// finger 0, held keys, typed text and a right-button drag for desktop looking.
//
// Events arrive between frames (from SDL through the window, or injected by tests and the
// driver) and are queued; the first read in a frame applies them. Each touch shows one phase
// change per frame: a finger that goes down and up between two frames is reported Began in one
// frame and Ended in the next, so every reader sees the press. Ended and Cancelled touches are
// gone the frame after. Headless runs use the same code with injected events only.
//
// Coordinates are window pixels, origin at the top-left corner, y down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace rs {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;  // kMouseTouchId for the mouse's left button; fingers from 1 up
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;            // window pixels
    float deltaX = 0, deltaY = 0;  // movement since the previous frame, pixels
    float startX = 0, startY = 0;  // where the touch began
};

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Backspace, Escape, Shift, Count };

// One edit typed this frame: text to insert (UTF-8) or a backspace.
struct TextEdit {
    bool backspace = false;
    std::string text;
};

class Input : public WorldSystem {
public:
    static constexpr int kMouseTouchId = 0;

    explicit Input(World& world);

    // The touches of the current frame, in the order they began. The reference is valid until
    // the next frame.
    const std::vector<Touch>& touches();
    const Touch* touch(int id);  // nullptr when that finger is not down (or ended earlier)
    int touchCount() { return static_cast<int>(touches().size()); }

    bool keyHeld(Key k);
    bool keyPressed(Key k);  // went down since the previous frame
    // Typed text and backspaces since the previous frame, in order.
    const std::vector<TextEdit>& textEdits();
    // Mouse movement while the right button was held, since the previous frame (pixels).
    float lookDeltaX();
    float lookDeltaY();
    // The last known mouse position (window pixels).
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }

    // Queues a touch event for finger `id` (any int; the window maps SDL finger ids to 1, 2, ...).
    // Began on a finger that is already down restarts it; Moved/Ended on an unknown finger are
    // ignored.
    void injectTouch(int id, TouchPhase phase, float x, float y);
    // The mouse: the left button is touch kMouseTouchId; the right button drags the look.
    void injectMouseButton(bool left, bool down, float x, float y);
    void injectMouseMove(float x, float y);
    void injectKey(Key key, bool down);
    void injectText(std::string utf8);
    void injectBackspace();
    // Ends every finger as Cancelled (the window lost focus) and releases every key.
    void cancelAll();

    // Applies queued events if a new frame has started; every read calls it.
    void sync();

    void lateFrame() override { sync(); }

private:
    enum class EventKind { Touch, Key, Text, Backspace, Look };
    struct Event {
        EventKind kind = EventKind::Touch;
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        float x = 0, y = 0;
        Key key = Key::W;
        bool down = false;
        std::string text;
    };

    void startFrame();
    bool apply(const Event& e);  // false: the event waits for the next frame
    Touch* find(int id);

    World& world_;
    std::uint64_t syncedFrame_ = ~std::uint64_t{0};
    std::vector<Touch> touches_;
    std::vector<int> changedThisFrame_;  // touch ids that began or ended this frame
    std::vector<int> deferredIds_;
    std::vector<Event> pending_, deferred_;
    bool held_[static_cast<int>(Key::Count)] = {};
    bool pressed_[static_cast<int>(Key::Count)] = {};
    std::vector<TextEdit> edits_;
    float lookX_ = 0, lookY_ = 0;
    float mouseX_ = 0, mouseY_ = 0;
    bool leftDown_ = false, rightDown_ = false;
};

}  // namespace rs
