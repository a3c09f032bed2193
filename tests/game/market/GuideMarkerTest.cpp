// The first market customer's guide marker at the real station: hidden, and out of the player's
// way, until the first customer of a saved game reaches the till; then shown until the player
// walks into it. In a saved game past that point it never shows.
#include <gtest/gtest.h>

#include "engine/ui/OffScreenMarker.h"
#include "game/market/MusteriBak.h"
#include "tests/support/SceneLookups.h"
#include "tests/support/Station.h"

namespace {

rs::GameObject* guide(rs::World& world) { return world.findByPath("World/customers/guide"); }

bool aCustomerWaitsAtTheTill(rs::World& world) {
    for (game::MusteriBak* m : world.findAll<game::MusteriBak>())
        if (m->scriptAktif) return true;
    return false;
}

TEST(GuideMarker, ShowsOnlyOnceTheFirstCustomerWaitsAndStaysUntilThePlayerWalksIntoIt) {
    support::Station station(false);
    rs::World& world = station.world();
    rs::GameObject* marker = guide(world);
    ASSERT_NE(marker, nullptr);
    const rs::Vec3 at = marker->position();
    EXPECT_FALSE(marker->activeInHierarchy()) << "the ring shows before any customer came";

    // Walking over its place before the first customer does not use it up.
    station.stand(at, at + rs::Vec3{0, 1.6f, 1});
    station.run(0.5f);
    station.stand({0, 0, -9}, {0, 1.6f, 0});
    ASSERT_NE(guide(world), nullptr) << "the marker was lost before it guided";

    for (int i = 0; i < 120 * 10 && !aCustomerWaitsAtTheTill(world); ++i) station.run(0.1f);
    ASSERT_TRUE(aCustomerWaitsAtTheTill(world)) << "no customer reached the till in two minutes";
    marker = guide(world);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_TRUE(marker->get<rs::OffScreenMarker>()->isLive());
    station.run(5);
    EXPECT_NE(guide(world), nullptr) << "it must wait for the player";

    station.stand(at, at + rs::Vec3{0, 1.6f, 1});
    station.run(0.5f);
    EXPECT_EQ(guide(world), nullptr) << "walked into, the marker has guided and goes";
}

TEST(GuideMarker, NeverShowsInASavedGamePastTheFirstCustomer) {
    support::Station station(false);
    station.engine.store->setInt("TutorialYaya", 1);
    rs::World& world = station.world();
    for (int i = 0; i < 120 * 10 && !aCustomerWaitsAtTheTill(world); ++i) station.run(0.1f);
    ASSERT_TRUE(aCustomerWaitsAtTheTill(world));
    ASSERT_NE(guide(world), nullptr);
    EXPECT_FALSE(guide(world)->activeInHierarchy());
}

}  // namespace
