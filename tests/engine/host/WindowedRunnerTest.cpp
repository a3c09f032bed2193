// The windowed runner's start (skipped when there is no display): a scene loaded while the
// window opens is the world the first frame shows, and its bad data still stops the start.
#include "engine/host/WindowedRunner.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

TEST(WindowedRunner, LoadsTheSceneWhileTheWindowOpensAndRethrowsItsErrors) {
    fixture::TempAssets assets;
    assets.write("scenes/good.json", R"({"objects": [{"id": "a", "name": "Marker"}]})");
    assets.write("scenes/bad.json", R"({"objects": [{"id": "a", "name": "Marker", "components": [{"type": "NoSuchType"}]}]})");
    WindowedRunnerOptions options;
    options.window.width = 320;
    options.window.height = 180;
    options.window.vsync = false;
    options.fixedFrameTime = 1.0f / 60.0f;
    options.loadSceneWhileOpening = true;
    {
        Engine engine;
        GameHost host(engine, assets.dir().string(), "scenes/good.json");
        std::string error;
        auto runner = WindowedRunner::open(host, options, error);
        if (!runner) GTEST_SKIP() << "no GL window: " << error;
        ASSERT_TRUE(host.started()) << "the scene is loaded by the time the window is open";
        const World* loaded = &host.world();
        EXPECT_NE(loaded->findByPath("Marker"), nullptr);
        EXPECT_TRUE(runner->frame());
        EXPECT_EQ(&host.world(), loaded) << "the first frame shows that world, not a second load";
    }
    Engine engine;
    GameHost host(engine, assets.dir().string(), "scenes/bad.json");
    std::string error;
    EXPECT_THROW(WindowedRunner::open(host, options, error), SceneError);
}

}  // namespace
}  // namespace rs
