// Drawing in a real GL context (skipped when there is no display): meshes in their colours
// under the sky, the render scale, lights, fog, culling, every glyph of the nine languages' texts
// in 3D and in the ui, the ui's fills, and the screenshot's PNG.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Text3D.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Window.h"

namespace rs {
namespace {

constexpr int kW = 320, kH = 180;

const char* const kWaiting[] = {"Waiting ...", "Bekliyor ...", "Esperando ...", "Warten ...", "Menunggu ...",
                                "En attente ...", "Așteptând ...", "Ожидающий ..."};

// Every case runs on OpenGL 3.3 core and on OpenGL ES 3.0 (the same shaders, another first
// line). One window at a time: it is reopened when the case asks for the other kind.
class RendererTest : public ::testing::TestWithParam<bool> {
protected:
    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::unique_ptr<UiRenderer> uiRenderer;
    static inline std::string why;
    static inline int openedFor = -1;

    static void close() {
        uiRenderer.reset();
        renderer.reset();
        window.reset();
        openedFor = -1;
    }
    static void open(bool gles) {
        close();
        openedFor = gles;
        WindowOptions o;
        o.width = kW;
        o.height = kH;
        o.resizable = false;
        o.vsync = false;
        o.preferGles = gles;
        window = Window::open(o, why);
        if (!window) return;
        if (window->gles() != gles) {
            why = gles ? "no OpenGL ES 3.0 context here" : "no OpenGL 3.3 core context here";
            window.reset();
            return;
        }
        Renderer::Options ro;
        ro.gles = gles;
        renderer = Renderer::create(ro, why);
        UiRenderer::Options uo;
        uo.gles = gles;
        if (renderer) uiRenderer = UiRenderer::create(uo, why);
    }
    static void TearDownTestSuite() { close(); }

    void SetUp() override {
        if (openedFor != static_cast<int>(GetParam())) open(GetParam());
        if (!window || !renderer || !uiRenderer) GTEST_SKIP() << "no GL window: " << why;
        world.create("Look").add<RenderSettings>().skyColor = {0, 0, 1, 1};
        camera.add<Camera>().isMain = true;  // at the origin, looking along +z
    }

    Engine engine;
    World world{engine};
    GameObject& camera = world.create("Camera");

    MeshRenderer& box(Vec3 at, Color c, bool emissive = true) {
        GameObject& o = world.create("Box");
        o.setPosition(at);
        MeshRenderer& m = o.add<MeshRenderer>();
        m.color = c;
        m.emissive = emissive;
        return m;
    }
    std::vector<unsigned char> draw() {
        int w = 0, h = 0;
        window->drawableSize(w, h);
        renderer->render(world, w, h, 0);
        std::vector<unsigned char> px;
        EXPECT_TRUE(renderer->readPixels(w, h, px));
        window->swap();
        return px;
    }
    // The scene and then `ui`, laid out for the window, over it.
    std::vector<unsigned char> drawWithUi(UiSystem& ui) {
        ui.setViewport(kW, kH);
        ui.layout();
        int w = 0, h = 0;
        window->drawableSize(w, h);
        renderer->render(world, w, h, 0);
        uiRenderer->draw(ui, w, h, 0);
        std::vector<unsigned char> px;
        EXPECT_TRUE(renderer->readPixels(w, h, px));
        window->swap();
        return px;
    }
    static std::array<int, 3> at(const std::vector<unsigned char>& px, int x, int y) {
        int w = 0, h = 0;
        window->drawableSize(w, h);
        x = x * w / kW;
        y = y * h / kH;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
};

TEST_P(RendererTest, DrawsMeshesInTheirOwnColourUnderTheSkyAtEveryRenderScale) {
    box({0, 0, 3}, {1, 0, 0, 1});
    // Behind it and drawn after it (near to far): it shows only round the red box's edges
    // if depth is tested.
    box({0, 0, 9}, {0, 1, 0, 1}).object().setLocalScale({3, 3, 1});
    for (float scale : {1.0f, 0.66f, 0.5f, 0.2f}) {
        world.findByPath("Look")->get<RenderSettings>()->renderScale = scale;
        const auto px = draw();
        const float used = std::max(scale, RenderSettings::kMinRenderScale);
        int w = 0, h = 0;
        window->drawableSize(w, h);
        EXPECT_EQ(renderer->stats().sceneWidth, static_cast<int>(std::lround(w * used))) << scale;
        EXPECT_EQ(at(px, kW / 2, kH / 2), (std::array<int, 3>{255, 0, 0})) << "the box, at scale " << scale;
        EXPECT_EQ(at(px, 2, 2), (std::array<int, 3>{0, 0, 255})) << "the sky in the corner, at scale " << scale;
    }
}

TEST_P(RendererTest, ObjectsBehindTheCameraAreCulledAndUnknownMeshesAreSkipped) {
    box({0, 0, -5}, {1, 0, 0, 1});
    box({0, 0, 5}, {0, 1, 0, 1}).mesh = "teapot";
    const auto px = draw();
    EXPECT_EQ(renderer->stats().meshesDrawn, 0);
    EXPECT_EQ(renderer->stats().meshesCulled, 1);
    EXPECT_EQ(at(px, kW / 2, kH / 2), (std::array<int, 3>{0, 0, 255}));
}

// Scenery that stands still is merged into shared buffers; whatever then changes must show.
TEST_P(RendererTest, AStillMeshThatChangesIsDrawnAsItIsNow) {
    struct Case {
        const char* change;
        std::function<void(GameObject& box, GameObject& holder)> apply;
        std::array<int, 3> centre, left;  // the pixels at the centre and 1/4 from the left after it
    };
    const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, sky{0, 0, 255};
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&) {}, red, sky},
        {"it moves", [](GameObject& b, GameObject&) { b.setPosition({-1.2f, 0, 3}); }, sky, red},
        {"its holder moves", [](GameObject&, GameObject& h) { h.setPosition({-1.2f, 0, 0}); }, sky, red},
        {"it turns green", [](GameObject& b, GameObject&) { b.get<MeshRenderer>()->color = {0, 1, 0, 1}; }, green, sky},
        {"it is switched off", [](GameObject& b, GameObject&) { b.setActive(false); }, sky, sky},
        {"its renderer is switched off", [](GameObject& b, GameObject&) { b.get<MeshRenderer>()->setEnabled(false); }, sky, sky},
        {"it is removed", [](GameObject& b, GameObject&) { b.remove(); }, sky, sky},
        {"one beside it is switched on", [](GameObject&, GameObject& h) { h.findPath("Bay")->setActive(true); }, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w{engine};
        w.create("Look").add<RenderSettings>().skyColor = {0, 0, 1, 1};
        w.create("Camera").add<Camera>().isMain = true;
        GameObject& holder = w.create("Holder");
        GameObject& b = w.create("Box", &holder);
        b.setPosition({0, 0, 3});
        b.add<MeshRenderer>().color = {1, 0, 0, 1};
        b.get<MeshRenderer>()->emissive = true;
        GameObject& twin = w.create("Twin", &holder);  // the same colour: one buffer with the box
        twin.setPosition({0, 1.6f, 3});
        twin.add<MeshRenderer>().color = {1, 0, 0, 1};
        twin.get<MeshRenderer>()->emissive = true;
        GameObject& bay = w.create("Bay", &holder);  // the same colour, switched off until bought
        bay.setPosition({-1.2f, 0, 3});
        bay.add<MeshRenderer>().color = {1, 0, 0, 1};
        bay.get<MeshRenderer>()->emissive = true;
        bay.setActive(false);
        int w0 = 0, h0 = 0;
        window->drawableSize(w0, h0);
        for (int i = 0; i < 40; ++i) renderer->render(w, w0, h0, 0);
        ASSERT_EQ(renderer->stats().meshesMerged, 2) << "still for a while: merged";
        EXPECT_EQ(renderer->stats().drawCalls, 1);
        c.apply(b, holder);
        w.frame(0);  // removals take effect
        renderer->render(w, w0, h0, 0);
        std::vector<unsigned char> px;
        ASSERT_TRUE(renderer->readPixels(w0, h0, px));
        window->swap();
        EXPECT_EQ(at(px, kW / 2, kH / 2), c.centre);
        EXPECT_EQ(at(px, kW / 4, kH / 2), c.left);
    }
}

// Still meshes of different colours share one buffer and one draw, each in its own colour.
TEST_P(RendererTest, MergedSceneryKeepsEachMeshsColour) {
    camera.setPosition({12, 0, 0});  // all three in one cell of ground
    box({10.8f, 0, 3}, {1, 0, 0, 1});
    box({13.2f, 0, 3}, {0, 1, 0, 1});
    std::vector<unsigned char> px;
    for (int i = 0; i < 40; ++i) px = draw();
    ASSERT_EQ(renderer->stats().meshesMerged, 2);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(at(px, kW / 4, kH / 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(px, kW * 3 / 4, kH / 2), (std::array<int, 3>{0, 255, 0}));
    box({12, 0, 3}, {1, 1, 0, 1});
    EXPECT_EQ(at(draw(), kW / 2, kH / 2), (std::array<int, 3>{255, 255, 0})) << "a single mesh beside the batch keeps its colour";
}

// Single meshes of one shape go in one call; each keeps its own place, size, colour and lighting.
TEST_P(RendererTest, MeshesOfOneShapeDrawnTogetherKeepTheirOwnLooks) {
    box({-1.2f, 0, 3}, {1, 0, 0, 1});
    box({0, 0, 3}, {0, 1, 0, 1}).object().setLocalScale({0.5f, 0.5f, 0.5f});
    box({1.2f, 0, 3}, {1, 1, 1, 1}, false);  // lit by the default sun, not glowing
    const auto px = draw();
    EXPECT_EQ(renderer->stats().meshesDrawn, 3);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(at(px, kW / 4, kH / 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(px, kW / 2, kH / 2), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(px, kW / 2, kH / 2 - 20), (std::array<int, 3>{0, 0, 255})) << "the small box is small";
    const auto lit = at(px, kW * 3 / 4, kH / 2);
    EXPECT_GT(lit[0], 40) << "lit";
    EXPECT_LT(lit[0], 240) << "shaded, not glowing";
}

// A curved shape small on screen is drawn with fewer triangles, merged or not; its size is its
// girth (a tall thin pole close by is as coarse as a ball far away).
TEST_P(RendererTest, ACurvedShapeSmallOnScreenIsDrawnCoarser) {
    struct Case {
        const char* mesh;
        Vec3 scale;
        float distance;
        int detail;
    };
    const Case cases[] = {{"sphere", {4, 4, 4}, 10, 0},
                          {"sphere", {4, 4, 4}, 150, kDetailLevels - 1},
                          {"cylinder", {0.1f, 10, 0.1f}, 10, kDetailLevels - 1},
                          {"cylinder", {3, 0.2f, 3}, 10, 0}};
    for (const Case& c : cases) {
        for (bool merged : {false, true}) {
            SCOPED_TRACE(std::string(c.mesh) + " at " + std::to_string(c.distance) + " m, " + (merged ? "merged" : "on its own"));
            World w{engine};
            w.create("Look").add<RenderSettings>().skyColor = {0, 0, 1, 1};
            w.create("Camera").add<Camera>().isMain = true;
            GameObject& shape = w.create("Shape");
            shape.setPosition({0, 0, c.distance});
            shape.setLocalScale(c.scale);
            MeshRenderer& m = shape.add<MeshRenderer>();
            m.mesh = c.mesh;
            m.emissive = true;
            m.color = {1, 0, 0, merged ? 1.0f : 0.5f};  // a see-through mesh is never merged
            int w0 = 0, h0 = 0;
            window->drawableSize(w0, h0);
            for (int i = 0; i < 40; ++i) renderer->render(w, w0, h0, 0);
            ASSERT_EQ(renderer->stats().meshesDrawn, 1);
            EXPECT_EQ(renderer->stats().meshesMerged, merged ? 1 : 0);
            EXPECT_EQ(renderer->stats().trianglesDrawn, static_cast<int>(makePrimitive(c.mesh, c.detail)->indices.size() / 3));
            std::vector<unsigned char> px;
            ASSERT_TRUE(renderer->readPixels(w0, h0, px));
            window->swap();
            EXPECT_NE(at(px, kW / 2, kH / 2), (std::array<int, 3>{0, 0, 255})) << "it shows";
        }
    }
}

TEST_P(RendererTest, TheSunsIntensityAndAPointLightLightAMesh) {
    box({0, 0, 3}, {1, 1, 1, 1}, false);
    GameObject& sunObject = world.create("Sun");
    sunObject.setRotation(Quat::lookRotation({0, 0, 1}));  // shining onto the box's front face
    Light& sun = sunObject.add<Light>();
    RenderSettings* look = world.findByPath("Look")->get<RenderSettings>();
    look->ambientIntensity = 0;
    sun.intensity = 0;
    const int dark = at(draw(), kW / 2, kH / 2)[0];
    sun.intensity = 1;
    const int lit = at(draw(), kW / 2, kH / 2)[0];
    EXPECT_LT(dark, 10);
    EXPECT_GT(lit, 200);

    sun.intensity = 0;
    GameObject& lamp = world.create("Lamp");
    lamp.setPosition({0, 0, 1});
    Light& point = lamp.add<Light>();
    point.type = Light::kPoint;
    point.range = 5;
    EXPECT_GT(at(draw(), kW / 2, kH / 2)[0], dark + 40) << "the point light reaches the box";
}

// Nine boxes in a row, each with a small lamp of its own just in front. Lamps are switched on
// one at a time and then off again: every lit lamp shows on its box and on no other, up to the
// eight nearest the eye; the ninth, the farthest, is left out.
TEST_P(RendererTest, EachOfUpToEightPointLightsLightsWhatItReaches) {
    world.findByPath("Look")->get<RenderSettings>()->ambientIntensity = 0;
    world.create("Sun").add<Light>().intensity = 0;
    constexpr int kBoxes = 9;
    std::vector<Light*> lamps;
    std::vector<int> column;
    const View view = makeView(*Camera::main(world), kW, kH);
    for (int i = 0; i < kBoxes; ++i) {
        const float x = static_cast<float>(i - 3) * 1.2f;  // the last box is the farthest from the eye
        box({x, 0, 8}, {1, 1, 1, 1}, false);
        column.push_back(static_cast<int>(worldToScreen(view, {x, 0, 7.5f}).x));
        GameObject& lamp = world.create("Lamp");
        lamp.setPosition({x, 0, 7.2f});
        Light& light = lamp.add<Light>();
        light.type = Light::kPoint;
        light.range = 0.9f;  // reaches its own box's front face and not the next one's
        light.intensity = 0;
        lamps.push_back(&light);
    }
    std::vector<int> counts;
    for (int on = 0; on <= kBoxes; ++on) counts.push_back(on);
    for (int on = kBoxes - 1; on >= 0; --on) counts.push_back(on);
    for (int on : counts) {
        for (int i = 0; i < kBoxes; ++i) lamps[static_cast<std::size_t>(i)]->intensity = i < on ? 1.0f : 0.0f;
        const auto px = draw();
        for (int i = 0; i < kBoxes; ++i) {
            const bool lit = i < std::min(on, Renderer::kMaxPointLights);
            const int red = at(px, column[static_cast<std::size_t>(i)], kH / 2)[0];
            if (lit) EXPECT_GT(red, 60) << on << " lamps on: box " << i << " is lit";
            else EXPECT_LT(red, 10) << on << " lamps on: box " << i << " is dark";
        }
    }
}

// A wall filling the view, merged or see-through, with two strong lamps close to it, both above
// the centre: the wall shows lit wherever a lamp reaches it and exactly as dark as without lamps
// everywhere else, and none of it is missing.
TEST_P(RendererTest, LampsLightAWideWallWhereTheyReachAndNowhereElse) {
    const View view = makeView(*Camera::main(world), kW, kH);
    const Vec3 lampAt[] = {{3, 1.5f, 9.6f}, {-4, 2.5f, 9.6f}};
    const float range = 2;
    for (float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha < 1 ? "see-through" : "merged");
        World w{engine};
        RenderSettings& look = w.create("Look").add<RenderSettings>();
        look.skyColor = {0, 0, 1, 1};
        look.ambientIntensity = 0;
        w.create("Sun").add<Light>().intensity = 0;
        w.create("Camera").add<Camera>().isMain = true;
        GameObject& wall = w.create("Wall");
        wall.setPosition({0, 0, 10});
        wall.setLocalScale({40, 20, 0.2f});  // its front face at z = 9.9
        MeshRenderer& m = wall.add<MeshRenderer>();
        m.color = {1, 1, 1, alpha};
        for (Vec3 at : lampAt) {
            GameObject& lamp = w.create("Lamp");
            lamp.setPosition(at);
            Light& light = lamp.add<Light>();
            light.type = Light::kPoint;
            light.range = range;
            light.intensity = 200;
        }
        int w0 = 0, h0 = 0;
        window->drawableSize(w0, h0);
        for (int i = 0; i < 40; ++i) renderer->render(w, w0, h0, 0);
        EXPECT_EQ(renderer->stats().meshesMerged, alpha < 1 ? 0 : 1);
        std::vector<unsigned char> px;
        ASSERT_TRUE(renderer->readPixels(w0, h0, px));
        window->swap();
        const auto dark = at(px, 2, 2);  // a corner far from both lamps
        EXPECT_NE(dark, (std::array<int, 3>{0, 0, 255})) << "the wall covers the corner";
        int litSeen = 0;
        for (int gx = 0; gx <= 80; ++gx) {
            for (int gy = 0; gy <= 48; ++gy) {
                const Vec3 p{-10.0f + 0.25f * static_cast<float>(gx), -6.0f + 0.25f * static_cast<float>(gy), 9.9f};
                const ScreenPoint s = worldToScreen(view, p);
                if (s.x < 0 || s.y < 0 || s.x >= kW || s.y >= kH) continue;
                float nearest = 1e9f;
                for (Vec3 l : lampAt) nearest = std::min(nearest, distance(p, l));
                const auto got = at(px, static_cast<int>(s.x), static_cast<int>(s.y));
                const std::string where = "at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
                if (nearest < 0.9f * range) {
                    EXPECT_GT(got[0], dark[0] + 20) << where << ", within a lamp's reach, is lit";
                    ++litSeen;
                } else if (nearest > 1.02f * range) {
                    EXPECT_EQ(got, dark) << where << ", beyond every lamp, is as dark as without them";
                }
            }
        }
        EXPECT_GT(litSeen, 10);
    }
}

// A red box near the eye and one beyond the fog's end, switched between fog on and off with and
// without a lamp lit: the far box takes the fog's green exactly when the fog is on, the near one
// never does.
TEST_P(RendererTest, FogCoversWhatLiesBeyondItsEndOnlyWhileItIsOn) {
    RenderSettings& look = *world.findByPath("Look")->get<RenderSettings>();
    look.fogColor = {0, 1, 0, 1};
    look.fogStart = 10;
    look.fogEnd = 20;
    box({-1.5f, 0, 4}, {1, 0, 0, 1});
    box({12, 0, 40}, {1, 0, 0, 1}).object().setLocalScale({8, 8, 8});
    GameObject& lamp = world.create("Lamp");
    lamp.setPosition({-1.5f, 0, 3});
    Light& light = lamp.add<Light>();
    light.type = Light::kPoint;
    const View view = makeView(*Camera::main(world), kW, kH);
    const ScreenPoint nearBox = worldToScreen(view, {-1.5f, 0, 3.5f}), farBox = worldToScreen(view, {12, 0, 36});
    struct Case {
        bool fog;
        float lamp;
    };
    for (Case c : {Case{false, 0}, Case{true, 0}, Case{true, 1}, Case{false, 1}, Case{true, 0}, Case{false, 0}}) {
        look.fog = c.fog;
        light.intensity = c.lamp;
        const auto px = draw();
        const auto far = at(px, static_cast<int>(farBox.x), static_cast<int>(farBox.y));
        const auto near = at(px, static_cast<int>(nearBox.x), static_cast<int>(nearBox.y));
        const std::string state = std::string(c.fog ? "fog on" : "fog off") + (c.lamp > 0 ? ", lamp lit" : "");
        if (c.fog) EXPECT_EQ(far, (std::array<int, 3>{0, 255, 0})) << state << ": the far box is in the fog";
        else EXPECT_EQ(far, (std::array<int, 3>{255, 0, 0})) << state << ": the far box shows its own red";
        EXPECT_EQ(near, (std::array<int, 3>{255, 0, 0})) << state << ": the near box is before the fog";
    }
}

TEST_P(RendererTest, EveryGlyphOfTheNineWaitingTextsIsDrawnIn3DAndInTheUi) {
    std::string all;
    for (const char* t : kWaiting) all += std::string(t) + "\n";
    all += "İ ș â";
    GameObject& sign = world.create("Sign");
    sign.setPosition({0, 0, 6});
    Text3D& text = sign.add<Text3D>();
    text.text = all;
    text.fontSize = 0.6f;
    const auto px = draw();
    EXPECT_EQ(renderer->stats().missingGlyphs, 0);
    EXPECT_GT(renderer->stats().glyphsDrawn, 80);
    int inked = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) inked += at(px, x, y) != std::array<int, 3>{0, 0, 255};
    EXPECT_GT(inked, 200) << "the text covers some of the sky";

    // The same texts as a screen label.
    GameObject& canvas = world.create("HUD");
    canvas.add<Canvas>();
    GameObject& labelObject = world.create("Label", &canvas);
    Label& label = labelObject.add<Label>();
    label.text = all;
    label.width = 1200;
    label.height = 700;
    UiSystem ui(world);
    const auto shown = drawWithUi(ui);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(uiRenderer->missingGlyphs(), 0);
    // White glyphs on the blue sky: ink where the letters are, the sky between and inside
    // them (a glyph drawn as its whole quad would cover most of the lines).
    int white = 0, sky = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto c = at(shown, x, y);
            white += c[0] > 200 && c[1] > 200 && c[2] > 200;
            sky += c == std::array<int, 3>{0, 0, 255};
        }
    EXPECT_GT(white, 150) << "the label's letters show";
    EXPECT_LT(white, 700) << "each letter is its glyph, not a filled box";
    EXPECT_GT(sky, kW * kH / 2);
}

// Fills and glyphs of the ui, drawn one after the other over the sky: a half-filled bar, and a
// button's fill and letter, each where the layout put it and in its own colour. (The window is
// a quarter of the canvas's 1280 x 720, so sizes are four times what shows.)
TEST_P(RendererTest, UiFillsAndTextShowWhereTheLayoutPutsThem) {
    GameObject& canvas = world.create("HUD");
    canvas.add<Canvas>();
    Image& bar = world.create("Bar", &canvas).add<Image>();
    bar.anchorX = 0.25f;
    bar.width = 400;
    bar.height = 160;
    bar.fillAmount = 0.5f;
    bar.color = {0, 1, 0, 1};
    Button& button = world.create("Button", &canvas).add<Button>();
    button.anchorX = 0.75f;
    button.width = 480;
    button.height = 240;
    button.color = {1, 0, 0, 1};
    button.text = "W";
    button.fontSize = 160;
    UiSystem ui(world);
    const auto px = drawWithUi(ui);
    ASSERT_FALSE(px.empty());
    auto pixel = [&](float x, float y) { return at(px, static_cast<int>(x), static_cast<int>(y)); };
    const Rect2 b = bar.screenRect, r = button.screenRect;
    ASSERT_GT(b.w, 10);
    ASSERT_GT(r.h, 10);
    EXPECT_EQ(pixel(b.x + b.w * 0.25f, b.y + b.h * 0.5f), (std::array<int, 3>{0, 255, 0})) << "the filled half of the bar";
    EXPECT_EQ(pixel(b.x + b.w * 0.75f, b.y + b.h * 0.5f), (std::array<int, 3>{0, 0, 255})) << "the sky over the empty half";
    EXPECT_EQ(pixel(r.x + r.w * 0.12f, r.y + r.h * 0.5f), (std::array<int, 3>{255, 0, 0})) << "the button's fill";
    int white = 0;
    for (float y = r.y; y < r.y + r.h; ++y)
        for (float x = r.x; x < r.x + r.w; ++x) {
            const auto c = pixel(x, y);
            white += c[0] > 200 && c[1] > 200 && c[2] > 200;
        }
    EXPECT_GT(white, 20) << "the letter shows on the fill";
}

TEST_P(RendererTest, AScreenshotIsAPngOfTheFrame) {
    box({0, 0, 3}, {1, 0, 0, 1});
    int w = 0, h = 0;
    window->drawableSize(w, h);
    renderer->render(world, w, h, 0);
    std::vector<unsigned char> px;
    ASSERT_TRUE(renderer->readPixels(w, h, px));
    window->swap();
    const auto path = std::filesystem::temp_directory_path() / "roadside_renderer_test.png";
    std::string error;
    ASSERT_TRUE(writePng(path.string(), w, h, px, error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);
    EXPECT_FALSE(writePng((std::filesystem::temp_directory_path() / "no_such_dir" / "x.png").string(), w, h, px, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GlAndGles, RendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Gles3" : "Gl33Core"; });

}  // namespace
}  // namespace rs
