// The ui module: lays out every shown canvas and widget in window pixels, answers the event
// system's pointer queries, and turns touches into button taps, slider drags, joystick moves
// and text input. It needs no GL: headless runs lay out and hit-test exactly as a window does
// (at 1280 x 720 unless told otherwise); drawing is UiRenderer's job.
//
// Each frame, after every behaviour's late step (lateFrame), it lays out and then handles the
// frame's touches from the world's Input system:
//   - a touch that begins on a button and ends on the same button (still the topmost target
//     there, shown and interactable) calls Button::invoke() once;
//   - a touch that begins on a slider drags its value; on a joystick it holds the stick;
//   - a touch that begins on an input field focuses it (elsewhere: unfocuses); typed text and
//     backspaces go to the focused field.
//
// Draw order (back to front): screen canvases of negative `order`, then world canvases far to
// near, then the other screen canvases by `order` (equal orders in scene order); inside a
// canvas, scene order, children over their parent.
// Hit tests take the reverse of that order, so the topmost widget comes first.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/View.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"

namespace rs {

class Widget;
class Canvas;
class Button;
class InputField;
class OffScreenMarker;

class UiSystem : public WorldSystem {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    explicit UiSystem(World& world);

    // The window's size in pixels (the coordinates of touches). Layout uses it from the next
    // layout on. Sizes below 1 are taken as 1.
    void setViewport(float width, float height);
    float viewportWidth() const { return width_; }
    float viewportHeight() const { return height_; }
    // Window pixels per reference pixel on screen canvases: the geometric mean of the width
    // and height ratios to 1280 x 720, so the layout keeps its look across aspect ratios.
    float scale() const { return scale_; }

    void lateFrame() override;
    // Places every widget (fills Widget::screenRect and laidOut) and every off-screen marker.
    void layout();
    // Handles this frame's touches and typed text (lateFrame calls it after layout()).
    void handleInput();

    // Event system queries on the last layout. Only shown widgets that are pointer targets
    // count; `targetsAt` lists them topmost first.
    bool isPointerOverTarget(float x, float y) const;
    std::vector<Widget*> targetsAt(float x, float y) const;
    Widget* topTargetAt(float x, float y) const;

    // One laid-out widget. `scale` is its window pixels per reference pixel (font sizes).
    struct Item {
        ObjectRef object;
        Widget* widget = nullptr;
        float scale = 1;
    };
    // Every widget laid out by the last layout, back to front. Valid until the next layout;
    // check `object` before using `widget` after the frame ended.
    const std::vector<Item>& items() const { return items_; }
    const std::vector<OffScreenMarker*>& markers() const { return markers_; }

    // Where a scripted tap on `w` lands: the centre of its last laid-out rectangle. False when
    // it is not shown or not laid out (hidden, or its world canvas is behind the camera).
    bool tapPoint(const Widget& w, float& x, float& y) const;

    InputField* focusedField() const;
    void focus(InputField* field);
    // True while a touch that began on `w` is still down (drawn as pressed).
    bool isHeld(const Widget* w) const;
    // Buttons invoked by taps so far.
    int tapCount() const { return taps_; }

private:
    struct CanvasEntry {
        Canvas* canvas = nullptr;
        int sceneIndex = 0;
        bool world = false;
        float depth = 0;
        Rect2 rect;
        float scale = 1;
    };
    struct Capture {
        int touchId = 0;
        ObjectRef object;
        Widget* widget = nullptr;
    };

    // `scaleX`/`scaleY`: the product of the local scales of the objects between the canvas and
    // `o` (inclusive), so an animation that scales an object grows its widgets about their pivot.
    void layoutCanvas(const CanvasEntry& c, GameObject& o, bool isRoot, float scaleX = 1, float scaleY = 1);
    void placeWidget(Widget& w, const CanvasEntry& c, float scaleX, float scaleY);
    void placeMarker(OffScreenMarker& m, const View* view);
    void dragTo(Widget& w, float x, float y);
    void release(Capture& c);

    World& world_;
    float width_ = kReferenceWidth, height_ = kReferenceHeight;
    float scale_ = 1;
    SceneOrdered<Canvas> canvasOrder_;
    SceneOrdered<OffScreenMarker> markerOrder_;
    std::vector<CanvasEntry> canvases_;
    std::vector<Item> items_;
    std::vector<OffScreenMarker*> markers_;
    std::vector<Capture> captures_;
    ObjectRef focusedObject_;
    InputField* focused_ = nullptr;
    int taps_ = 0;
};

// Adds the Input and UiSystem systems to a world that lacks them (both, in that order).
// GameHost::makeWorld calls it so headless and windowed worlds alike lay out and take taps.
void addUiSystems(World& world);

}  // namespace rs
