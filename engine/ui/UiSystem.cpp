// Layout, hit tests and touch handling for canvases and widgets.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"

namespace rs {

// Lays out the canvases and tests touches against the result. Each late frame rebuilds the item
// list, ordered back to front, and then handles input, so taps meet the rectangles of the same
// frame. A capture ties a finger to the widget it went down on until it lifts or is lost, and
// focus decides which field gets typed text. Items, captures and focus pair a raw widget pointer
// with an object reference, which must be checked before the pointer is used.
UiSystem::UiSystem(World& world) : world_(world) {
    canvases_.reserve(16);
    items_.reserve(64);
    markers_.reserve(8);
    captures_.reserve(8);
}

// The scale is the geometric mean of the two axis ratios: twice the reference width at the
// reference height gives about 1.41. Sizes stay at 1 or more, so later divisions by them hold.
void UiSystem::setViewport(float width, float height) {
    width_ = std::max(1.0f, width);
    height_ = std::max(1.0f, height);
    scale_ = std::sqrt((width_ / kReferenceWidth) * (height_ / kReferenceHeight));
}

void UiSystem::lateFrame() {
    layout();
    handleInput();
}

void UiSystem::layout() {
    // Widgets of the last layout that are not placed again (hidden since) read as not laid out.
    for (Item& it : items_)
        if (it.object.get()) it.widget->laidOut = false;
    // Cleared only after the loop above, as this list is the record of which widgets the last
    // layout placed.
    items_.clear();
    canvases_.clear();
    markers_.clear();
    if (scale_ <= 0) setViewport(width_, height_);

    Camera* camera = Camera::main(world_);
    View view;
    if (camera) view = makeView(*camera, width_, height_);

    // The world keeps the live canvases and markers; scene order breaks ties between them.
    for (Canvas* c : canvasOrder_.get(world_)) {
        GameObject& o = c->object();
        if (goingAway(o)) continue;
        CanvasEntry e;
        e.canvas = c;
        // The position among the kept canvases, in scene order. It settles ties in the sort below,
        // since std::sort does not keep equal elements in order.
        e.sceneIndex = static_cast<int>(canvases_.size());
        e.world = c->worldSpace;
        if (!e.world) {
            e.rect = {0, 0, width_, height_};
            e.scale = scale_;
        } else {
            // Placed through the camera; without one, or behind it, none of it shows.
            if (!camera) continue;
            ScreenPoint p = worldToScreen(view, o.position());
            if (!p.inFront) continue;
            e.depth = p.depth;
            // A world canvas is a point without size: anchors add nothing, and a stretched widget
            // gets no extent on that axis.
            e.rect = {p.x, p.y, 0, 0};
            // Size falls with distance: worldScale 2 at depth 4 gives half the screen scale. The
            // near clip and nearDistance put a floor under the divisor, so a close canvas stops
            // growing.
            e.scale = scale_ * c->worldScale / std::max({p.depth, view.nearClip, c->nearDistance});
        }
        canvases_.push_back(e);
    }
    for (OffScreenMarker* m : markerOrder_.get(world_))
        if (!goingAway(m->object())) markers_.push_back(m);

    // Layers, back to front: screen canvases of negative order (a full-screen look panel),
    // world canvases (prompts over objects), the other screen canvases (menus, the HUD).
    auto layer = [](const CanvasEntry& e) { return e.world ? 1 : (e.canvas->order < 0 ? 0 : 2); };
    std::sort(canvases_.begin(), canvases_.end(), [&](const CanvasEntry& a, const CanvasEntry& b) {
        if (layer(a) != layer(b)) return layer(a) < layer(b);
        // Farther first, so the nearer prompt is painted over it and hit before it.
        if (a.world && a.depth != b.depth) return a.depth > b.depth;
        if (!a.world && a.canvas->order != b.canvas->order) return a.canvas->order < b.canvas->order;
        return a.sceneIndex < b.sceneIndex;
    });
    // Runs after the sort because items_ takes its paint order from this loop.
    for (const CanvasEntry& c : canvases_) layoutCanvas(c, c.canvas->object(), true);
    for (OffScreenMarker* m : markers_) placeMarker(*m, camera ? &view : nullptr);
}

// Adds an object's widgets before those of its children, so children lie on top. Scales multiply
// down the tree, 2 and then 0.5 giving 1, but the canvas object's own scale is left out. An
// inactive object ends its whole branch.
void UiSystem::layoutCanvas(const CanvasEntry& c, GameObject& o, bool isRoot, float scaleX, float scaleY) {
    if (!o.activeInHierarchy() || o.isBeingRemoved()) return;
    // A canvas below another canvas is laid out as its own.
    if (!isRoot)
        if (Canvas* nested = o.get<Canvas>(); nested && nested->isLive()) return;
    for (const auto& comp : o.components())
        if (auto* w = dynamic_cast<Widget*>(comp.get()); w && w->isLive()) {
            placeWidget(*w, c, scaleX, scaleY);
            // An item has one scale for text, borders and corners, so it follows the vertical
            // factor; scaleX changes only the width.
            items_.push_back({ObjectRef(&o), w, c.scale * scaleY});
        }
    for (GameObject* child : o.children()) {
        const Vec3 s = child->localScale();
        layoutCanvas(c, *child, false, scaleX * s.x, scaleY * s.y);
    }
}

// Positions are relative to the canvas, not to a parent widget. On a canvas 1280 wide at scale 1,
// anchor 0.5, pivot 0.5 and width 200 give x = 640 - 100 = 540. A stretched axis takes the canvas
// extent, and its offset shifts it without shrinking it.
void UiSystem::placeWidget(Widget& w, const CanvasEntry& c, float scaleX, float scaleY) {
    const float k = c.scale;
    Rect2 r;
    if (w.stretchX) {
        r.w = c.rect.w;
        r.x = c.rect.x + w.offsetX * k;
    } else {
        r.w = w.width * k * scaleX;
        r.x = c.rect.x + w.anchorX * c.rect.w + w.offsetX * k - w.pivotX * r.w;
    }
    if (w.stretchY) {
        r.h = c.rect.h;
        r.y = c.rect.y + w.offsetY * k;
    } else {
        r.h = w.height * k * scaleY;
        r.y = c.rect.y + w.anchorY * c.rect.h + w.offsetY * k - w.pivotY * r.h;
    }
    w.screenRect = r;
    w.laidOut = true;
    if (auto* s = dynamic_cast<Slider*>(&w))
        if (GameObject* fill = s->fillImage.get())
            if (auto* img = fill->get<Image>()) img->fillAmount = s->normalizedValue();
}

void UiSystem::placeMarker(OffScreenMarker& m, const View* view) {
    // Cleared first, so a marker in view, or one without a camera, shows no arrow.
    m.offScreen = false;
    if (!view) return;
    ScreenPoint p = worldToScreen(*view, m.object().position());
    if (p.inFront && p.x >= 0 && p.y >= 0 && p.x <= width_ && p.y <= height_) return;
    const float cx = width_ * 0.5f, cy = height_ * 0.5f;
    // worldToScreen divides by the distance's magnitude, so a point behind the camera still
    // lies on its own side of the screen centre.
    float dx = p.x - cx, dy = p.y - cy;
    if (std::fabs(dx) < 1e-4f && std::fabs(dy) < 1e-4f) dy = height_;  // straight behind: down
    const float inset = m.margin * scale_;
    // A margin larger than half the window would turn the rectangle inside out, so each half
    // extent stays at 1 or more.
    const float hx = std::max(1.0f, cx - inset), hy = std::max(1.0f, cy - inset);
    // Stretch the direction until it meets the inset rectangle.
    const float t = std::min(std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e9f);
    m.offScreen = true;
    m.screenX = cx + dx * t;
    m.screenY = cy + dy * t;
    m.angle = std::atan2(dy, dx);
}

// Searches from the top item down. A button that is not interactable still counts and blocks what
// lies under it.
Widget* UiSystem::topTargetAt(float x, float y) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->object.get()) continue;
        Widget* w = it->widget;
        if (w->raycastTarget && isShown(*w) && w->laidOut && w->screenRect.contains(x, y)) return w;
    }
    return nullptr;
}

bool UiSystem::isPointerOverTarget(float x, float y) const { return topTargetAt(x, y) != nullptr; }

std::vector<Widget*> UiSystem::targetsAt(float x, float y) const {
    std::vector<Widget*> out;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->object.get()) continue;
        Widget* w = it->widget;
        if (w->raycastTarget && isShown(*w) && w->laidOut && w->screenRect.contains(x, y)) out.push_back(w);
    }
    return out;
}

// Gives the widget's centre without testing whether another widget covers it. On false, x and y
// are left as they were.
bool UiSystem::tapPoint(const Widget& w, float& x, float& y) const {
    if (!isShown(w) || !w.laidOut || w.screenRect.w <= 0 || w.screenRect.h <= 0) return false;
    x = w.screenRect.x + w.screenRect.w * 0.5f;
    y = w.screenRect.y + w.screenRect.h * 0.5f;
    return true;
}

InputField* UiSystem::focusedField() const { return focusedObject_.get() ? focused_ : nullptr; }

// Null drops the focus; a field gets its caret at the end of its text.
void UiSystem::focus(InputField* field) {
    focused_ = field;
    focusedObject_ = field ? ObjectRef(&field->object()) : ObjectRef();
    if (field) field->caret = static_cast<int>(field->text.size());
}

bool UiSystem::isHeld(const Widget* w) const {
    for (const Capture& c : captures_)
        if (c.widget == w && c.object.get()) return true;
    return false;
}

void UiSystem::dragTo(Widget& w, float x, float y) {
    const Rect2& r = w.screenRect;
    if (auto* s = dynamic_cast<Slider*>(&w)) {
        if (!s->interactable || r.w <= 0) return;
        const float t = std::clamp((x - r.x) / r.w, 0.0f, 1.0f);
        // Three quarters along a slider from 0 to 10 gives 7.5. Positions beyond either end are
        // clamped to it.
        s->setValueFromUser(s->minValue + t * (s->maxValue - s->minValue));
    } else if (auto* j = dynamic_cast<Joystick*>(&w)) {
        const float radius = std::max(1.0f, std::min(r.w, r.h) * 0.5f);
        float vx = (x - (r.x + r.w * 0.5f)) / radius;
        float vy = -(y - (r.y + r.h * 0.5f)) / radius;
        const float len = std::sqrt(vx * vx + vy * vy);
        // Limits the length but keeps the direction: (1.2, 1.6) has length 2 and becomes (0.6,
        // 0.8).
        if (len > 1) {
            vx /= len;
            vy /= len;
        }
        j->valueX = vx;
        j->valueY = vy;
    }
}

void UiSystem::release(Capture& c) {
    if (c.object.get())
        if (auto* j = dynamic_cast<Joystick*>(c.widget)) {
            j->valueX = j->valueY = 0;
            j->touchId = -1;
        }
    // An unset reference marks the capture as free. Entries are erased later, in handleInput, so
    // that pointers to them stay valid during its loops.
    c.object.reset();
}

void UiSystem::handleInput() {
    Input* input = world_.system<Input>();
    if (!input) return;
    const std::vector<Touch>& touches = input->touches();

    // Captures whose finger is gone without an end we saw (a reload, a lost window) let go.
    for (Capture& c : captures_) {
        bool alive = false;
        for (const Touch& t : touches) alive = alive || t.id == c.touchId;
        if (!alive || !c.object.get() || !isShown(*c.widget)) release(c);
    }
    std::erase_if(captures_, [](const Capture& c) { return !c.object.isSet(); });

    for (const Touch& t : touches) {
        // Points into captures_, which can grow only in the branch where this is null.
        Capture* held = nullptr;
        for (Capture& c : captures_)
            if (c.touchId == t.id) held = &c;
        switch (t.phase) {
            case TouchPhase::Began: {
                if (held) release(*held);
                // Where the finger went down decides what it holds, even if it moved since.
                Widget* top = topTargetAt(t.startX, t.startY);
                InputField* field = dynamic_cast<InputField*>(top);
                // A touch anywhere else drops the focus, while one on the focused field leaves its
                // caret alone.
                if (field != focusedField()) focus(field);
                if (!top) break;
                if (auto* j = dynamic_cast<Joystick*>(top)) {
                    if (j->touchId >= 0 && j->touchId != t.id) break;  // another finger holds it
                    j->touchId = t.id;
                }
                if (held) {
                    held->object = ObjectRef(&top->object());
                    held->widget = top;
                } else {
                    captures_.push_back({t.id, ObjectRef(&top->object()), top});
                }
                // Applied at once, so a slider jumps to the finger on the press and not on the
                // first move.
                dragTo(*top, t.x, t.y);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (held && held->object.get()) dragTo(*held->widget, t.x, t.y);
                break;
            case TouchPhase::Ended:
                if (held && held->object.get()) {
                    Widget* w = held->widget;
                    dragTo(*w, t.x, t.y);
                    auto* b = dynamic_cast<Button*>(w);
                    // A tap counts only if the finger lifts while the button is still the top
                    // target there; sliding off before lifting cancels it.
                    if (b && b->interactable && isShown(*b) && topTargetAt(t.x, t.y) == b) {
                        ++taps_;
                        b->invoke();
                    }
                }
                if (held) release(*held);
                break;
            case TouchPhase::Cancelled:
                if (held) release(*held);
                break;
        }
    }
    std::erase_if(captures_, [](const Capture& c) { return !c.object.isSet(); });

    // Read after the touches, since they may have moved the focus or hidden the field.
    InputField* field = focusedField();
    if (field && !isShown(*field)) {
        focus(nullptr);
        field = nullptr;
    }
    for (const TextEdit& e : input->textEdits()) {
        if (!field) break;
        if (e.backspace) field->backspace();
        else field->insertText(e.text);
    }
}

// Adds each system only when the world lacks it, so repeated calls do not duplicate them.
void addUiSystems(World& world) {
    if (!world.system<Input>()) world.addSystem(std::make_unique<Input>(world));
    if (!world.system<UiSystem>()) world.addSystem(std::make_unique<UiSystem>(world));
}

}  // namespace rs
