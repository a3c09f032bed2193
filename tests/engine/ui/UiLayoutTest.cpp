// Laying out anchored widgets at the reference size and at other window sizes, stretching,
// hiding, world canvases and off-screen markers.
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/OffScreenMarker.h"

namespace rs::ui_test {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchoredWidgetsKeepTheirPlaceAcrossWindowSizes) {
    GameObject& hud = canvas("HUD");
    Widget& centre = widget<Widget>(hud, "Centre", 0.5f, 0.5f, 200, 100);
    // Anchor and pivot are both the top right corner, so the offset moves that corner 20 left and
    // 20 down. At 1280 the left edge is 1280 - 20 - 300 = 960.
    Label& money = widget<Label>(hud, "Money", 1, 0, 300, 60, -20, 20);
    money.pivotX = 1;
    money.pivotY = 0;
    Widget& stick = widget<Widget>(hud, "Stick", 0, 1, 200, 200, 40, -40);
    stick.pivotX = 0;
    stick.pivotY = 1;
    Image& look = panel(hud, "Look");

    struct Case {
        float w, h;
        Rect2 centre, money, stick;
    };
    // At 1920 x 1080 everything is 1.5 times the reference; at 1280 x 960 sqrt(4/3) times.
    const float k = std::sqrt(4.0f / 3.0f);
    // The scale is the square root of the width ratio times the height ratio. At 1280 x 960 that
    // is the root of 1 x 4/3, about 1.155. At 1920 x 1080 the label's left edge is 1920 - 30 - 450
    // = 1440, since offsets grow with the sizes.
    const Case cases[] = {
        {1280, 720, {540, 310, 200, 100}, {960, 20, 300, 60}, {40, 480, 200, 200}},
        {1920, 1080, {810, 465, 300, 150}, {1440, 30, 450, 90}, {60, 720, 300, 300}},
        {1280, 960, {640 - 100 * k, 480 - 50 * k, 200 * k, 100 * k}, {1280 - 320 * k, 20 * k, 300 * k, 60 * k}, {40 * k, 960 - 240 * k, 200 * k, 200 * k}},
    };
    for (const Case& c : cases) {
        // The new size shows in the rectangles only after a layout, hence the frame before they
        // are compared.
        ui->setViewport(c.w, c.h);
        frame();
        auto expectRect = [&](const Widget& w, const Rect2& r) {
            EXPECT_NEAR(w.screenRect.x, r.x, 0.01f) << w.object().name() << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(w.screenRect.y, r.y, 0.01f) << w.object().name() << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(w.screenRect.w, r.w, 0.01f) << w.object().name() << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(w.screenRect.h, r.h, 0.01f) << w.object().name() << " at " << c.w << "x" << c.h;
            EXPECT_TRUE(w.laidOut);
        };
        expectRect(centre, c.centre);
        expectRect(money, c.money);
        expectRect(stick, c.stick);
        // The stretched panel follows the window itself, whatever the scale.
        expectRect(look, {0, 0, c.w, c.h});
    }
}

TEST_F(UiLayoutTest, HiddenWidgetsAreNotLaidOutAndScreenCanvasesStackByOrder) {
    GameObject& low = canvas("Low", 0);
    GameObject& high = canvas("High", 5);
    // Created before the widget on the lower canvas, yet expected last in the list: the order of
    // the canvas decides, not the order of creation.
    Widget& a = widget<Widget>(high, "A", 0.5f, 0.5f, 100, 100);
    Widget& b = widget<Widget>(low, "B", 0.5f, 0.5f, 100, 100);
    GameObject& group = world.create("Group", &low);
    Widget& c = widget<Widget>(group, "C", 0.5f, 0.5f, 100, 100);
    frame();
    // The group object has no widget of its own, so only the three widgets are listed.
    ASSERT_EQ(ui->items().size(), 3u);
    EXPECT_EQ(ui->items().back().widget, &a) << "the higher canvas is drawn last, on top";
    EXPECT_EQ(ui->items().front().widget, &b);
    // Hiding the parent is enough to take the widget below it out of the layout, though that
    // widget's own object is not touched.
    group.setActive(false);
    frame();
    EXPECT_FALSE(c.laidOut);
    EXPECT_EQ(ui->items().size(), 2u);
}

TEST_F(UiLayoutTest, WorldCanvasesFloatAtTheirObjectAndHideBehindTheCamera) {
    GameObject& eye = world.create("Eye");
    eye.add<Camera>().isMain = true;  // at the origin looking along +z
    GameObject& prompt = world.create("Prompt");
    Canvas& pc = prompt.add<Canvas>();
    pc.worldSpace = true;
    pc.worldScale = 2;
    Button& b = button(prompt, "Fill");
    // Straight ahead of the camera at distance 4, so the button is centred in the window and 200 *
    // 2 / 4 = 100 pixels wide.
    prompt.setPosition({0, 0, 4});
    frame();
    ASSERT_TRUE(b.laidOut);
    EXPECT_NEAR(cx(b), 640, 0.01f);
    EXPECT_NEAR(cy(b), 360, 0.01f);
    EXPECT_NEAR(b.screenRect.w, 200 * 2 / 4.0f, 0.01f) << "scaled by worldScale over the distance";
    // Sets the shortest distance used for the size. At 0.5 the button would be 800 pixels wide;
    // with 2.2 in its place it stays at about 182.
    pc.nearDistance = 2.2f;
    prompt.setPosition({0, 0, 0.5f});
    frame();
    EXPECT_NEAR(b.screenRect.w, 200 * 2 / 2.2f, 0.01f) << "no larger than at nearDistance";
    prompt.setPosition({0, 0, 4});
    frame();
    EXPECT_NEAR(b.screenRect.w, 200 * 2 / 4.0f, 0.01f) << "farther than nearDistance it shrinks as before";

    // Behind the camera there is no place to draw the button, so it must also stop taking touches
    // at the window's centre, where it was before.
    prompt.setPosition({0, 0, -4});
    frame();
    EXPECT_FALSE(b.laidOut);
    EXPECT_FALSE(ui->isPointerOverTarget(640, 360));
}

TEST_F(UiLayoutTest, OffScreenMarkersPointToTheirObjectFromTheWindowEdge) {
    GameObject& eye = world.create("Eye");
    eye.add<Camera>().isMain = true;
    GameObject& thing = world.create("Thing");
    OffScreenMarker& m = thing.add<OffScreenMarker>();
    // Keeps the arrow 40 pixels inside the window, which puts it at x 1240 on the right and x 40
    // on the left.
    m.margin = 40;
    struct Case {
        Vec3 at;
        bool off;
        float x, y;  // the arrow tip, when shown (-1: not checked)
    };
    // The last row guards the side: dividing by a negative depth would mirror the point, and an
    // object behind on the left would be marked on the right.
    const Case cases[] = {
        {{0, 0, 10}, false, -1, -1},     // straight ahead
        {{100, 0, 10}, true, 1240, 360},  // far right: right edge, level with the centre
        {{-100, 0, 10}, true, 40, 360},   // far left
        {{-5, 0, -10}, true, 40, -1},     // behind on the left: still the left edge
    };
    for (const Case& c : cases) {
        thing.setPosition(c.at);
        frame();
        EXPECT_EQ(m.offScreen, c.off) << c.at.x << "," << c.at.z;
        // No arrow is shown for an object in view, so its position means nothing there.
        if (!c.off) continue;
        if (c.x >= 0) {
            EXPECT_NEAR(m.screenX, c.x, 0.5f) << c.at.x << "," << c.at.z;
        }
        if (c.y >= 0) {
            EXPECT_NEAR(m.screenY, c.y, 0.5f) << c.at.x << "," << c.at.z;
        }
    }
}

}  // namespace
}  // namespace rs::ui_test

namespace rs::ui_test {

// An animation that scales an object (a popup growing) scales the widgets below it about their
// pivot; the canvas object's own scale is not counted.
TEST_F(UiLayoutTest, ObjectScaleBelowTheCanvasGrowsWidgetsAboutTheirPivot) {
    // The reference size, at which the canvas scale is 1 and the sizes below are plain pixels.
    ui->setViewport(1280, 720);
    GameObject& c = canvas("Hud");
    GameObject& popup = world.create("Popup", &c);
    Label& text = widget<Label>(popup, "Text", 0.5f, 0.5f, 200, 40);
    frame();
    // A copy, because the next frame overwrites the widget's rectangle.
    const Rect2 before = text.screenRect;
    // The parent has no widget, but its scale still applies: 200 x 40 becomes 300 x 80. Grown
    // about the centre pivot at x 640, the label goes from 540 to 740 out to 490 to 790. The
    // differing factors show that each axis is scaled by its own.
    popup.setLocalScale({1.5f, 2.0f, 1.0f});
    frame();
    EXPECT_FLOAT_EQ(text.screenRect.w, before.w * 1.5f);
    EXPECT_FLOAT_EQ(text.screenRect.h, before.h * 2.0f);
    EXPECT_FLOAT_EQ(cx(text), before.x + before.w * 0.5f) << "the centre pivot stays put";
    EXPECT_FLOAT_EQ(cy(text), before.y + before.h * 0.5f);
}

}  // namespace rs::ui_test
