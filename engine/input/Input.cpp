// Queued input events applied once per frame, with one phase change per touch and frame.
#include "engine/input/Input.h"

#include <algorithm>

namespace rs {

namespace {
// Queues raw input events and folds them into per-frame state. The inject functions append to the
// pending queue, and the first read after the engine's frame count changes replays it through
// apply() into the touches, keys, text edits and look movement that the getters return. A touch
// event that would hide a phase change already made this frame is held back, together with that
// finger's later events, and tried again next frame in its old order. Mouse position and button
// flags are the exception to the queue: they change at once, because later injections are
// interpreted against them.
bool contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
}  // namespace

Input::Input(World& world) : world_(world) {
    touches_.reserve(8);
    pending_.reserve(32);
    deferred_.reserve(32);
}

// syncedFrame_ starts with all bits set, so frame 0 counts as new. Events queued after the first
// read of a frame stay queued until the next one, so all readers in a frame see the same state.
void Input::sync() {
    const std::uint64_t frame = world_.engine().time.frameCount;
    if (frame == syncedFrame_) return;
    syncedFrame_ = frame;
    startFrame();
}

void Input::startFrame() {
    // Last frame's ended touches go; the others stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaX = t.deltaY = 0;
    }
    // held_ is left alone here: it carries over between frames, while a press lasts for one frame.
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    edits_.clear();
    lookX_ = lookY_ = 0;
    changedThisFrame_.clear();
    deferredIds_.clear();

    deferred_.clear();
    for (Event& e : pending_) {
        // Once one event of a finger waits, its later ones must wait too or they would overtake
        // it. Down, up, down between two frames shows as Began, then Ended, then Began over three
        // frames.
        bool waits = e.kind == EventKind::Touch && contains(deferredIds_, e.id);
        if (!waits && !apply(e)) {
            waits = true;
            deferredIds_.push_back(e.id);
        }
        if (waits) deferred_.push_back(std::move(e));
    }
    // The held-back events become the head of the queue, ahead of anything injected later.
    pending_.swap(deferred_);
}

Touch* Input::find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool Input::apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Key: {
            const int k = static_cast<int>(e.key);
            // Only a change from up to down is a press, so key repeat does not count. A key tapped
            // between two frames ends up pressed but not held.
            if (e.down && !held_[k]) pressed_[k] = true;
            held_[k] = e.down;
            return true;
        }
        case EventKind::Text: edits_.push_back({false, e.text}); return true;
        case EventKind::Backspace: edits_.push_back({true, {}}); return true;
        case EventKind::Look:
            lookX_ += e.x;
            lookY_ += e.y;
            return true;
        case EventKind::Touch: break;
    }
    Touch* t = find(e.id);
    const bool changed = contains(changedThisFrame_, e.id);
    switch (e.phase) {
        case TouchPhase::Began:
            if (changed) return false;
            if (t) {
                // A finger that went down again without an up we saw: a fresh touch.
                *t = Touch{e.id, TouchPhase::Began, e.x, e.y, 0, 0, e.x, e.y};
            } else {
                touches_.push_back(Touch{e.id, TouchPhase::Began, e.x, e.y, 0, 0, e.x, e.y});
            }
            changedThisFrame_.push_back(e.id);
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t) return true;  // nothing to move
            // By next frame the ended touch has been erased, so the waiting move finds no finger
            // and is dropped.
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return false;
            // Several moves in one frame add up: from x 10 to 14 and then 13 gives a delta of 4 -
            // 1 = 3.
            t->deltaX += e.x - t->x;
            t->deltaY += e.y - t->y;
            t->x = e.x;
            t->y = e.y;
            // A finger that began this frame keeps Began even when it also moves; the movement
            // still shows in its delta.
            if (t->phase == TouchPhase::Stationary && (t->deltaX != 0 || t->deltaY != 0)) t->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!t) return true;
            if (changed) return false;  // began this frame: its end shows next frame
            t->deltaX += e.x - t->x;
            t->deltaY += e.y - t->y;
            t->x = e.x;
            t->y = e.y;
            t->phase = e.phase;
            changedThisFrame_.push_back(e.id);
            return true;
    }
    return true;
}

const std::vector<Touch>& Input::touches() {
    sync();
    return touches_;
}

const Touch* Input::touch(int id) {
    sync();
    return find(id);
}

bool Input::keyHeld(Key k) {
    sync();
    return held_[static_cast<int>(k)];
}

bool Input::keyPressed(Key k) {
    sync();
    return pressed_[static_cast<int>(k)];
}

const std::vector<TextEdit>& Input::textEdits() {
    sync();
    return edits_;
}

float Input::lookDeltaX() {
    sync();
    return lookX_;
}

float Input::lookDeltaY() {
    sync();
    return lookY_;
}

void Input::injectTouch(int id, TouchPhase phase, float x, float y) {
    Event e;
    e.kind = EventKind::Touch;
    e.id = id;
    e.phase = phase;
    e.x = x;
    e.y = y;
    pending_.push_back(std::move(e));
}

void Input::injectMouseButton(bool left, bool down, float x, float y) {
    // The move is handled under the old button state: a release first queues the drag to its final
    // place, and a jump made before a right press does not turn the view.
    injectMouseMove(x, y);
    if (left) {
        if (down == leftDown_) return;
        leftDown_ = down;
        injectTouch(kMouseTouchId, down ? TouchPhase::Began : TouchPhase::Ended, x, y);
    } else {
        rightDown_ = down;
    }
}

void Input::injectMouseMove(float x, float y) {
    const float dx = x - mouseX_, dy = y - mouseY_;
    mouseX_ = x;
    mouseY_ = y;
    if (dx == 0 && dy == 0) return;
    if (leftDown_) injectTouch(kMouseTouchId, TouchPhase::Moved, x, y);
    if (rightDown_) {
        Event e;
        e.kind = EventKind::Look;
        e.x = dx;
        e.y = dy;
        pending_.push_back(std::move(e));
    }
}

void Input::injectKey(Key key, bool down) {
    Event e;
    e.kind = EventKind::Key;
    e.key = key;
    e.down = down;
    pending_.push_back(std::move(e));
}

void Input::injectText(std::string utf8) {
    Event e;
    e.kind = EventKind::Text;
    e.text = std::move(utf8);
    pending_.push_back(std::move(e));
}

void Input::injectBackspace() {
    Event e;
    e.kind = EventKind::Backspace;
    pending_.push_back(std::move(e));
}

// The cancellations join the end of the queue, after the events already waiting. A queued Began is
// therefore still shown for a frame before its Cancelled.
void Input::cancelAll() {
    // Fingers known now and fingers whose Began is still queued both end.
    std::vector<int> ids;
    std::vector<Event> ends;
    auto end = [&](int id, float x, float y) {
        if (contains(ids, id)) return;
        ids.push_back(id);
        Event e;
        e.id = id;
        e.phase = TouchPhase::Cancelled;
        e.x = x;
        e.y = y;
        ends.push_back(std::move(e));
    };
    for (const Touch& t : touches_) end(t.id, t.x, t.y);
    for (const Event& e : pending_)
        if (e.kind == EventKind::Touch && e.phase == TouchPhase::Began) end(e.id, e.x, e.y);
    for (Event& e : ends) pending_.push_back(std::move(e));
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (held_[k]) injectKey(static_cast<Key>(k), false);
    // With the flag cleared, the real button release that may follow changes nothing in
    // injectMouseButton and queues no second end.
    leftDown_ = rightDown_ = false;
}

}  // namespace rs
