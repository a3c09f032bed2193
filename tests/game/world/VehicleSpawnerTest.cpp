// The traffic spawner: a copy every 5 to 10 s (template drawn first, then the spawn point, then
// the next interval), without limit and at the scene root; with no templates or no spawn points
// one error in its first-frame step and never a copy; the canSpawn gate.
#include "game/world/VehicleSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

constexpr float kFrame = 0.05f;

struct Traffic {
    PropsWorld w;
    std::vector<rs::GameObject*> templates, points;
    rs::GameObject& holder = w.marker("Spawners", {});
    VehicleSpawner& spawner = w.marker("Spawner", {}, &holder).add<VehicleSpawner>();

    Traffic(int templateCount, int pointCount) {
        for (int i = 0; i < templateCount; ++i) {
            rs::GameObject& t = w.marker("Car" + std::to_string(i), {});
            t.setTag("Trafik");
            t.setActive(false);
            templates.push_back(&t);
            spawner.vehiclePrefabs.emplace_back(&t);
        }
        for (int i = 0; i < pointCount; ++i) {
            rs::GameObject& p = w.marker("Point" + std::to_string(i), {10.0f * i, 0, 5});
            p.setRotation(rs::Quat::angleAxis(90.0f * i, {0, 1, 0}));
            points.push_back(&p);
            spawner.spawnPoints.emplace_back(&p);
        }
    }
    std::vector<rs::GameObject*> copies() const { return w.world.findAllByTag("Trafik"); }
};

TEST(VehicleSpawner, CopiesADrawnTemplateAtADrawnPointEveryFiveToTenSecondsWithoutLimit) {
    Traffic t(2, 2);
    // The same draws, template, point, interval, from a generator with the world's seed.
    rs::Random expected(7);
    // The first interval is drawn in the first frame's first-frame step, at that frame's time.
    t.w.world.frame(kFrame);
    float due = t.w.now() + expected.range(5.0f, 10.0f);
    int made = 0;
    while (t.w.now() < 90) {
        t.w.world.frame(kFrame);
        const auto copies = t.copies();
        ASSERT_LE(static_cast<int>(copies.size()), made + 1);
        if (static_cast<int>(copies.size()) == made) continue;
        SCOPED_TRACE(made);
        EXPECT_GE(t.w.now(), due - 1e-3f);
        EXPECT_LE(t.w.now(), due + kFrame + 1e-3f);
        const int ti = expected.range(0, 2);
        const int pi = expected.range(0, 2);
        due = t.w.now() + expected.range(5.0f, 10.0f);
        rs::GameObject* copy = copies.back();
        EXPECT_EQ(copy->name(), t.templates[static_cast<std::size_t>(ti)]->name());
        EXPECT_LT(rs::distance(copy->position(), t.points[static_cast<std::size_t>(pi)]->position()), 1e-4f);
        EXPECT_EQ(copy->rotation(), t.points[static_cast<std::size_t>(pi)]->rotation());
        EXPECT_EQ(copy->parent(), nullptr);
        EXPECT_TRUE(copy->activeSelf());
        ++made;
    }
    EXPECT_GE(made, 9);  // all still there: nothing limits how many are alive
    for (rs::GameObject* templ : t.templates) EXPECT_FALSE(templ->activeSelf());
}

TEST(VehicleSpawner, WithNoTemplatesOrNoSpawnPointsLogsOneErrorAndNeverCopies) {
    for (const bool templates : {false, true}) {
        SCOPED_TRACE(templates ? "no spawn points" : "no templates");
        Traffic t(templates ? 1 : 0, templates ? 0 : 1);
        t.w.run(40);
        EXPECT_EQ(t.w.lines(VehicleSpawner::kMissingError), 1);
        EXPECT_FALSE(t.spawner.canSpawn);
        // Forced open, or called directly, an empty spawner still copies nothing.
        t.spawner.canSpawn = true;
        t.spawner.SpawnVehicle();
        t.w.run(20);
        EXPECT_TRUE(t.copies().empty());
    }
}

TEST(VehicleSpawner, CopiesNothingWhileCanSpawnIsFalseAndCatchesUpWhenItOpens) {
    Traffic t(1, 1);
    t.spawner.canSpawn = false;
    t.w.run(30);
    EXPECT_TRUE(t.copies().empty());
    EXPECT_EQ(t.w.lines(VehicleSpawner::kMissingError), 0);
    t.spawner.canSpawn = true;
    t.w.world.frame(kFrame);
    EXPECT_EQ(t.copies().size(), 1u) << "the first interval ran out long ago";
}

}  // namespace
}  // namespace game::test
