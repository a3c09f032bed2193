// A small world with the input and ui systems, helpers that place widgets on canvases, and
// a behaviour whose scene operations record what buttons, sliders and input fields send.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace rs::ui_test {

// Gives the ui tests a world that they advance by hand and a component that records what widgets
// send. A widget names its operation as text, such as "Recorder.Tap", so the component's methods
// are registered by name once, before a test presses anything. The fixture's helpers place
// widgets, and a frame must then run to lay them out before their centres can be used to aim a
// touch. Touches are injected into the input system, reach the widgets through the ui system in
// the following frames, and end up in the recorder's count and lists.
class Recorder : public Behaviour {
    RS_COMPONENT(Recorder)
public:
    int taps = 0;
    std::vector<float> values;
    std::vector<std::string> texts;
    void Tap() { ++taps; }
    void Value(float v) { values.push_back(v); }
    void Text(std::string t) { texts.push_back(std::move(t)); }
};

inline void registerRecorder() {
    // The registry is shared by the process, while a fixture is built for each test. As the
    // function is inline, its static flag is a single one for all the files that include this
    // header, so the type is added once.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::instance()
        .add<Recorder>()
        .op("Tap", &Recorder::Tap)
        .op("Value", &Recorder::Value)
        .op("Text", &Recorder::Text);
}

class UiTest : public ::testing::Test {
protected:
    Engine engine;
    World world{engine};
    UiSystem* ui = nullptr;
    Input* input = nullptr;
    // Made by member initialisers, before the constructor body registers the type and adds the ui
    // systems. The order of declaration therefore matters: engine, world, target, recorder.
    GameObject& target = world.create("Target");
    Recorder& recorder = target.add<Recorder>();

    UiTest() {
        registerRecorder();
        addUiSystems(world);
        ui = world.system<UiSystem>();
        input = world.system<Input>();
    }

    void frame() { world.frame(1.0f / 60.0f); }

    GameObject& canvas(const std::string& name, int order = 0) {
        GameObject& c = world.create(name);
        c.add<Canvas>().order = order;
        return c;
    }

    // Anchors are fractions of the window with y pointing down, so (1, 0) is the top right corner.
    // Sizes and offsets are in reference units, which are scaled with the window; the pivot keeps
    // its default.
    template <class W>
    W& widget(GameObject& parent, const std::string& name, float ax, float ay, float w, float h, float ox = 0, float oy = 0) {
        GameObject& o = world.create(name, &parent);
        W& x = o.template add<W>();
        x.anchorX = ax;
        x.anchorY = ay;
        x.width = w;
        x.height = h;
        x.offsetX = ox;
        x.offsetY = oy;
        return x;
    }

    Button& button(GameObject& parent, const std::string& name, float ax = 0.5f, float ay = 0.5f) {
        Button& b = widget<Button>(parent, name, ax, ay, 200, 80);
        b.target = ObjectRef(&target);
        b.operation = "Recorder.Tap";
        return b;
    }

    // A full-window panel that catches touches, as the look panel does.
    Image& panel(GameObject& parent, const std::string& name) {
        // The zero size does not matter, since both axes stretch over the window. The colour is
        // fully transparent, but the panel still takes touches.
        Image& p = widget<Image>(parent, name, 0, 0, 0, 0);
        p.stretchX = p.stretchY = true;
        p.color = {0, 0, 0, 0};
        return p;
    }

    // Read from the last layout, so a frame must have run since the widget was placed or moved.
    static float cx(const Widget& w) { return w.screenRect.x + w.screenRect.w * 0.5f; }
    static float cy(const Widget& w) { return w.screenRect.y + w.screenRect.h * 0.5f; }

    // A whole tap: down in one frame, up in the next.
    void tap(float x, float y, float upX, float upY) {
        // Both phases are queued before the first frame, and the second frame is needed for the
        // lift to be handled.
        input->injectTouch(1, TouchPhase::Began, x, y);
        input->injectTouch(1, TouchPhase::Ended, upX, upY);
        frame();
        frame();
    }
    void tap(const Widget& w) { tap(cx(w), cy(w), cx(w), cy(w)); }
};

}  // namespace rs::ui_test
