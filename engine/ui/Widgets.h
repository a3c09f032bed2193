// Screen and world user-interface components: canvases, labels, buttons, images, sliders and
// text input. These hold the state the game reads and writes; the ui module lays them out, draws
// them and turns taps into button presses.
//
// Layout: every widget has a RectTransform-like placement relative to its canvas: `anchor` is
// a point of the canvas in 0..1 (x right, y down), `offset` moves from it in reference pixels
// (the canvas is laid out at 1280 x 720 and scaled to the window), `size` in reference pixels;
// `pivot` (0..1) is the point of the widget that sits at anchor + offset. A widget with
// `stretchX` (`stretchY`) spans its canvas's whole width (height) instead, moved by the offset.
// World canvases are a point on the screen: their widgets sit at that point plus the offset,
// scaled with the canvas's distance (see Canvas::worldScale and Canvas::nearDistance).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs {

struct Rect2 {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// A canvas: the root of a group of widgets. Screen canvases cover the window; world canvases
// float over their object's position (the prompts over pumps and cars). `order` sorts screen
// canvases (higher on top).
class Canvas : public Component {
    RS_COMPONENT(Canvas)
public:
    bool worldSpace = false;
    int order = 0;
    float worldScale = 1;  // world canvases: pixels per reference pixel at 1 m distance, relative
    // World canvases nearer than this (metres) keep the size they have at this distance, so a
    // prompt seen from close by does not grow over the whole screen. 0: no limit.
    float nearDistance = 0;

protected:
    void componentLive(bool live) override;  // keeps the world's live list
};

class Widget : public Component {
    RS_COMPONENT(Widget)
public:
    float anchorX = 0.5f, anchorY = 0.5f;
    float offsetX = 0, offsetY = 0;
    float width = 160, height = 40;
    float pivotX = 0.5f, pivotY = 0.5f;
    bool raycastTarget = true;  // takes part in pointer hit tests
    bool stretchX = false, stretchY = false;
    // Screen rectangle in window pixels from the last layout; empty before the first layout.
    Rect2 screenRect;
    bool laidOut = false;
};

class Label : public Widget {
    RS_COMPONENT(Label)
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 28;  // reference pixels
    int align = 1;        // 0 left, 1 centre, 2 right
    Label() { raycastTarget = false; }
};

class Image : public Widget {
    RS_COMPONENT(Image)
public:
    Color color{1, 1, 1, 1};
    float fillAmount = 1;  // 0..1 of the width drawn (bars)
};

// A button calls `operation` ("Class.Operation", optionally with `argument`) on the first
// component of that class on `target` when it is tapped.
class Button : public Widget {
    RS_COMPONENT(Button)
public:
    ObjectRef target;
    std::string operation;
    std::string argument;
    std::string text;
    Color color{0.15f, 0.45f, 0.85f, 1};
    Color textColor{1, 1, 1, 1};
    float fontSize = 26;
    bool interactable = true;

    // Calls the bound operation. Returns false (and logs) when the target or the class or the
    // operation is missing.
    bool invoke() const;
    // How many times invoke() ran (taps, the driver).
    int pressCount() const { return pressCount_; }

private:
    mutable int pressCount_ = 0;
};

class Slider : public Widget {
    RS_COMPONENT(Slider)
public:
    float value = 0;
    float minValue = 0, maxValue = 1;
    Color fillColor{0.2f, 0.8f, 0.2f, 1};
    ObjectRef fillImage;  // an Image whose colour the game may set
    ObjectRef target;     // called with the new value when the player drags it
    std::string operation;
    bool interactable = true;

    // Sets the value (clamped to min..max) as a drag does, and fires the operation on a change.
    void setValueFromUser(float v);
    // 0..1 position of the value between min and max.
    float normalizedValue() const;
};

class InputField : public Widget {
    RS_COMPONENT(InputField)
public:
    std::string text;
    std::string placeholder;
    int caret = 0;  // byte offset into text, at a UTF-8 boundary
    ObjectRef target;      // called with the new text on every change
    std::string operation;
    float fontSize = 28;

    // Applies typed text / a backspace and fires the change operation.
    void insertText(const std::string& utf8);
    void backspace();
    void fireChanged() const;
};

// True when this widget's object and every parent up to its canvas are active, so it is drawn.
bool isShown(const Component& widget);
// The canvas a widget belongs to (nearest Canvas at or above it), or nullptr.
Canvas* canvasOf(const GameObject& object);

}  // namespace rs
