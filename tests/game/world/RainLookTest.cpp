// The station's rain as it looks on screen at the medium quality's render scale (0.66): drawn
// over a dull ground and sky, enough of the picture changes to see at a glance, and what
// changes runs in vertical streaks rather than lone dots. Needs a GL window (skipped without).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"

namespace game::world_test {
namespace {

constexpr int kW = 1280, kH = 720;

struct Picture {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
};

TEST(RainOnScreen, ReadsAsStreaksAtAGlanceAtMediumQuality) {
    std::string why;
    rs::WindowOptions wo;
    wo.width = kW;
    wo.height = kH;
    wo.resizable = false;
    wo.vsync = false;
    wo.hidden = true;
    auto window = rs::Window::open(wo, why);
    if (!window) GTEST_SKIP() << "no GL window: " << why;
    rs::Renderer::Options ro;
    ro.gles = window->gles();
    auto renderer = rs::Renderer::create(ro, why);
    if (!renderer) GTEST_SKIP() << "no renderer: " << why;

    registerGameTypes();
    rs::Engine engine;
    rs::World world(engine);
    rs::SceneLoader(std::string(ROADSIDE_SOURCE_DIR) + "/assets").loadText(world, R"({"objects": [
      {"id": "look", "name": "Look", "components": [{"type": "RenderSettings", "renderScale": 0.66,
        "skyColor": [0.45, 0.5, 0.55, 1]}]},
      {"id": "ground", "name": "Ground", "position": [0, -0.5, 0], "scale": [200, 1, 200],
       "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.35, 0.35, 0.36, 1], "emissive": true}]},
      {"id": "player", "name": "Player", "children": [
        {"id": "camera", "name": "Camera", "position": [0, 1.6, 0],
         "components": [{"type": "Camera", "isMain": true, "fieldOfView": 60}]},
        {"id": "rain", "prefab": "world_rain"}]}
    ]})", "rain_look.json");

    auto draw = [&] {
        Picture p;
        window->drawableSize(p.w, p.h);
        renderer->render(world, p.w, p.h, 1.0f / 60);
        EXPECT_TRUE(renderer->readPixels(p.w, p.h, p.rgba));
        window->swap();
        return p;
    };
    const Picture dry = draw();
    world.findById("rain")->setActive(true);
    Picture wet;
    for (int i = 0; i < 90; ++i) {  // a second and a half: the first drops have reached the ground
        world.frame(1.0f / 60);
        wet = draw();
    }
    ASSERT_EQ(wet.rgba.size(), dry.rgba.size());

    auto changed = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= wet.w || y >= wet.h) return false;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(wet.w) + static_cast<std::size_t>(x)) * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(wet.rgba[i + c]) - int(dry.rgba[i + c])) > 16) return true;
        return false;
    };
    // Streaks are tall and thin: a rain pixel's neighbours above and below are rain far more
    // often than those beside it (round dots have as many of each).
    long wetPixels = 0, verticalPairs = 0, horizontalPairs = 0;
    for (int y = 0; y < wet.h; ++y)
        for (int x = 0; x < wet.w; ++x) {
            if (!changed(x, y)) continue;
            ++wetPixels;
            verticalPairs += changed(x, y + 1);
            horizontalPairs += changed(x + 1, y);
        }
    const double share = double(wetPixels) / (double(wet.w) * wet.h);
    const double tallness = double(verticalPairs) / double(std::max(1L, horizontalPairs));
    EXPECT_GT(share, 0.01) << "rain covers " << share * 100 << " % of the picture";
    EXPECT_GT(tallness, 1.3) << "rain pixels line up " << tallness << " times more often upright than across";
}

}  // namespace
}  // namespace game::world_test
