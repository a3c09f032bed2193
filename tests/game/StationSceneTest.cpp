// The real station scene: it loads, every link a class needs is set (the scene lint), and left
// to itself for a minute it fills with customers the way a returning player finds it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/render/Text3D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"
#include "game/GameTypes.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/PompayaBak.h"
#include "game/market/YuruMusteri.h"
#include "game/shell/GenelScript.h"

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

std::string statusOf(const rs::ObjectRef& text) {
    if (!text || !text->activeSelf()) return "(hidden)";
    return text->get<rs::Text3D>()->text;
}

TEST(StationScene, AMinuteAfterResumingACarWaitsAtEachPumpACustomerAtTheTillAndTheLabelShowsTheBalance) {
    game::registerGameTypes();
    rs::Engine engine;
    engine.random.reseed(3);
    engine.store->setInt("MoneyPara", 1234567);
    engine.store->setInt("Uyuyor", 1);  // left asleep: the load resumes in the world, no start menu
    rs::GameHost host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json");
    host.start();
    for (int i = 0; i < 60 * 60; ++i) host.frame(1.0f / 60);
    rs::World& world = host.world();
    EXPECT_NEAR(engine.time.time, 60.0f, 0.05f);

    // Nobody has served them: one car stands waiting at each of the two pumps.
    const auto cars = world.findAll<game::BenzinligeGelenAraba>(false);
    ASSERT_EQ(cars.size(), 2u);
    std::set<const game::PompayaBak*> pumps;
    for (const game::BenzinligeGelenAraba* car : cars) {
        SCOPED_TRACE(car->object().path());
        EXPECT_TRUE(car->hasArrived());
        EXPECT_EQ(statusOf(car->DurumTexti), "Waiting ...");
        ASSERT_NE(car->scriptPompa.get(), nullptr);
        EXPECT_TRUE(car->scriptPompa->enabled());  // the nozzle can be taken
        pumps.insert(car->scriptPompa.get());
    }
    EXPECT_EQ(pumps.size(), 2u);

    // The first market customer has walked its whole way in and waits at the till.
    const auto customers = world.findAll<game::YuruMusteri>(false);
    ASSERT_EQ(customers.size(), 1u);
    const game::YuruMusteri& customer = *customers.front();
    ASSERT_FALSE(customer.waypoints.empty());
    EXPECT_EQ(customer.waypointIndex(), static_cast<int>(customer.waypoints.size()) - 1);
    EXPECT_LT(rs::distance(customer.object().position(), customer.waypoints.back()->position()), 1.0f);
    EXPECT_EQ(statusOf(customer.StatusText), "Waiting ...");

    // Nothing was paid or taken, and the heads-up label shows the saved balance.
    EXPECT_EQ(engine.store->getInt("MoneyPara", 0), 1234567);
    const auto scripts = world.findAll<game::GenelScript>(false);
    ASSERT_EQ(scripts.size(), 1u);
    ASSERT_NE(scripts.front()->paraText.get(), nullptr);
    EXPECT_EQ(scripts.front()->paraText->text, "1,234,567");
}

}  // namespace
