// The real station scene: it loads, and every link a class needs is set (the scene lint).
#include <gtest/gtest.h>

#include "engine/host/GameHost.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace {

TEST(StationScene, LoadsAndLeavesNoRequiredLinkEmpty) {
    game::registerGameTypes();
    rs::Engine engine;
    rs::GameHost host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json");
    ASSERT_NO_THROW(host.start());
    const auto empty = rs::lintScene(host.world());
    std::string all;
    for (const auto& line : empty) all += line + "\n";
    EXPECT_TRUE(empty.empty()) << all;
}

TEST(StationScene, RunsAMinuteOfGameTimeHeadless) {
    game::registerGameTypes();
    rs::Engine engine;
    engine.random.reseed(3);
    rs::GameHost host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json");
    host.start();
    for (int i = 0; i < 60 * 60; ++i) host.frame(1.0f / 60);
    EXPECT_NEAR(engine.time.time, 60.0f, 0.05f);
}

}  // namespace
