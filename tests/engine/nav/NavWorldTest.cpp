// Baking and the path queries: what becomes walkable, where paths go, and what the scene
// registry knows about the navigation components.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/nav/NavTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "NavFixture.h"

namespace rs::test {
namespace {

TEST(NavWorld, PutsPointsOnTheTopOfTheGroundAndNotOutsideIt) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    ASSERT_TRUE(f.nav.bake());
    EXPECT_GT(f.nav.polygonCount(), 0);

    auto p = f.nav.nearestPoint({3, 1.5f, -2});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 3, 1e-3);
    EXPECT_NEAR(p->y, 0, 0.01);
    EXPECT_NEAR(p->z, -2, 1e-3);

    // Beyond the edge the nearest point is on the edge, short of it by the agent margin.
    auto edge = f.nav.nearestPoint({10.5f, 0, 0});
    ASSERT_TRUE(edge);
    EXPECT_LT(edge->x, 10 - 0.25f);
    EXPECT_GT(edge->x, 10 - 0.6f);

    EXPECT_FALSE(f.nav.nearestPoint({40, 0, 0}));
    EXPECT_FALSE(f.nav.nearestPoint({0, 10, 0}));
}

TEST(NavWorld, FollowsAGroundThatIsMovedRotatedAndScaled) {
    NavFixture f;
    GameObject& g = f.ground({0, 0, 0}, 10, 2);
    g.setPosition({5, 2.9f, 5});
    g.setRotation(Quat::angleAxis(90, {0, 1, 0}));  // now long along z
    g.setLocalScale({1, 1, 2});                     // and 4 m wide along x
    ASSERT_TRUE(f.nav.bake());
    auto along = f.nav.nearestPoint({5, 3, 9}, {0.1f, 1, 0.1f});
    ASSERT_TRUE(along);
    EXPECT_NEAR(along->y, 3.0f, 0.01f);
    EXPECT_TRUE(f.nav.nearestPoint({6.2f, 3, 5}, {0.1f, 1, 0.1f}));
    EXPECT_FALSE(f.nav.nearestPoint({9, 3, 5}, {0.1f, 1, 0.1f}));
}

TEST(NavWorld, WalksUpStepsNoHigherThanTheClimbHeight) {
    const struct {
        float top;
        bool reachable;
    } cases[] = {{0.33f, true}, {0.63f, false}};
    for (const auto& c : cases) {
        NavFixture f;
        f.ground({0, 0, 0}, 20, 10);
        f.ground({6, c.top, 0}, 8, 10, "platform");  // x from 2 to 10
        ASSERT_TRUE(f.nav.bake());
        auto onTop = f.nav.nearestPoint({8, c.top + 0.5f, 0}, {0.5f, 1, 0.5f});
        ASSERT_TRUE(onTop) << c.top;
        EXPECT_NEAR(onTop->y, c.top, 0.05f) << c.top;  // a second level is within one voxel of its top
        EXPECT_EQ(!f.nav.findPath({-8, 0, 0}, {8, c.top, 0}).empty(), c.reachable) << c.top;
    }
}

struct ObstacleCase {
    const char* what;
    Vec3 centre;
    Vec3 size;
};

class NavObstacleBlocks : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(NavObstacleBlocks, TheGroundUnderAndAroundItWithTheAgentMargin) {
    const ObstacleCase& c = GetParam();
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    f.obstacle(c.centre, c.size);
    ASSERT_TRUE(f.nav.bake());
    // Every point over the footprint (on the ground, or on the box's top) is taken to the ground
    // outside it, at least the agent margin away from its sides.
    const Vec3 half = c.size * 0.5f;
    auto outside = [&](Vec3 p) {
        const float dx = std::max(0.0f, std::fabs(p.x - c.centre.x) - half.x);
        const float dz = std::max(0.0f, std::fabs(p.z - c.centre.z) - half.z);
        return std::hypot(dx, dz);
    };
    for (float u : {-0.9f, 0.0f, 0.9f})
        for (float v : {-0.9f, 0.0f, 0.9f})
            for (float y : {0.0f, c.centre.y + half.y}) {
                Vec3 probe{c.centre.x + u * half.x, y, c.centre.z + v * half.z};
                auto p = f.nav.nearestPoint(probe, {4, 10, 4});
                ASSERT_TRUE(p) << c.what;
                EXPECT_GT(outside(*p), 0.25f) << c.what << " from " << probe.x << "," << probe.y << "," << probe.z << " to " << p->x << "," << p->y << "," << p->z;
                EXPECT_NEAR(p->y, 0, 0.01) << c.what;
            }
    // A metre off its side is plain ground.
    auto clear = f.nav.nearestPoint({c.centre.x + half.x + 1, 0, c.centre.z}, {0.1f, 1, 0.1f});
    ASSERT_TRUE(clear) << c.what;
    EXPECT_NEAR(outside(*clear), 1, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Boxes, NavObstacleBlocks,
                         ::testing::Values(ObstacleCase{"a pump island", {0, 0.5f, 0}, {2, 1, 4}},
                                           ObstacleCase{"a kerb lower than a step", {0, 0.05f, 0}, {2, 0.1f, 4}},
                                           ObstacleCase{"a tall building", {2, 4, -3}, {6, 8, 5}},
                                           ObstacleCase{"a box sunk into the ground", {0, -0.3f, 0}, {2, 0.8f, 2}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(NavWorld, FindsThePathAroundAWallAndNoneBetweenIslands) {
    NavFixture f;
    f.ground({0, 0, 0}, 20, 20);
    f.ground({40, 0, 0}, 10, 10, "island");
    f.obstacle({-3, 1, 0}, {14, 2, 1});  // wall from x = -10 to x = 4 across z = 0
    ASSERT_TRUE(f.nav.bake());

    auto path = f.nav.findPath({-6, 0, -5}, {-6, 0, 5});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().x, -6, 1e-3);
    EXPECT_NEAR(path.back().z, 5, 1e-3);
    // It rounds the wall's free end, clear of it by the agent margin.
    float furthestX = -100;
    for (Vec3 c : path) furthestX = std::max(furthestX, c.x);
    EXPECT_GT(furthestX, 4.25f);
    EXPECT_GT(pathLength(path), 2 * std::hypot(10.3f, 5.0f));

    EXPECT_TRUE(f.nav.findPath({0, 0, -5}, {40, 0, 0}).empty());
    EXPECT_TRUE(f.nav.findPath({0, 0, -5}, {70, 0, 0}).empty());
}

// A reload bakes the same boxes again and keeps the last mesh; any change to them bakes anew.
TEST(NavWorld, AFreshWorldWithTheSameBoxesKeepsTheMeshAndAMovedWallIsBakedAnew) {
    struct Case {
        const char* scene;
        Vec3 wallCentre, wallSize;
        bool crossesAtX0;  // a straight walk across z = 0 at x = 0 is open
    };
    const Case cases[] = {
        {"the wall", {-3, 1, 0}, {14, 2, 1}, false},
        {"the same wall, reloaded", {-3, 1, 0}, {14, 2, 1}, false},
        {"the wall moved west", {-8, 1, 0}, {14, 2, 1}, true},
        {"the wall made shorter", {-3, 1, 0}, {4, 2, 1}, true},
        {"the wall back as it was", {-3, 1, 0}, {14, 2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        log::clearHistory();
        NavFixture f;
        f.ground({0, 0, 0}, 20, 20);
        f.obstacle(c.wallCentre, c.wallSize);
        ASSERT_TRUE(f.nav.bake());
        const auto path = f.nav.findPath({0, 0, -5}, {0, 0, 5});
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.size() == 2, c.crossesAtX0) << "corners: " << path.size();
    }
}

// With a cache directory the last bake is kept on disk for the next start; a file for other
// boxes, or a damaged one, is never taken for the mesh.
TEST(NavWorld, ABakeKeptOnDiskServesTheSameBoxesOnlyAndADamagedFileIsBakedAgain) {
    const auto dirA = std::filesystem::temp_directory_path() / ("roadside-nav-a-" + std::to_string(::getpid()));
    const auto dirB = std::filesystem::temp_directory_path() / ("roadside-nav-b-" + std::to_string(::getpid()));
    for (const auto& d : {dirA, dirB}) {
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
    }
    // The wall across z = 0 from x = -10.5 to 3.5 blocks the straight walk at x = 0; moved west it does
    // not. Its places are this test's own, so no earlier bake in this process matches.
    auto bakeIn = [](const std::filesystem::path& dir, float wallX) {
        log::clearHistory();
        NavFixture f;
        f.engine.cacheDir = dir.string();
        f.ground({0, 0, 0}, 20, 20);
        f.obstacle({wallX, 1, 0}, {14, 2, 1});
        EXPECT_TRUE(f.nav.bake());
        const bool kept = log::historyContains("its mesh kept");
        return std::make_pair(f.nav.findPath({0, 0, -5}, {0, 0, 5}).size() == 2, kept);
    };
    EXPECT_EQ(bakeIn(dirA, -3.5f), std::make_pair(false, false)) << "baked, kept in A";
    EXPECT_EQ(bakeIn(dirB, -8.5f), std::make_pair(true, false)) << "other boxes: baked, kept in B";
    EXPECT_EQ(bakeIn(dirA, -3.5f), std::make_pair(false, true)) << "A's file serves A's boxes";
    EXPECT_EQ(bakeIn(dirB, -3.5f), std::make_pair(false, true)) << "the same boxes as the last bake";
    EXPECT_EQ(bakeIn(dirB, -8.5f), std::make_pair(true, true)) << "B's file still holds its own";
    EXPECT_EQ(bakeIn(dirA, -6.5f), std::make_pair(false, false)) << "A's file is for other boxes: baked";
    {
        std::fstream f(dirA / "navmesh.cache", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-200, std::ios::end);
        f.write("damage", 6);
    }
    EXPECT_EQ(bakeIn(dirA, -3.5f), std::make_pair(false, false)) << "a damaged file is baked again";
    std::filesystem::resize_file(dirA / "navmesh.cache", 100);
    bakeIn(dirB, -8.5f);
    EXPECT_EQ(bakeIn(dirA, -3.5f), std::make_pair(false, false)) << "a cut file is baked again";
    for (const auto& d : {dirA, dirB}) std::filesystem::remove_all(d);
}

TEST(NavWorld, WarnsAndKeepsAgentsStillWhenNothingIsWalkable) {
    log::clearHistory();
    NavFixture f;
    f.obstacle({0, 0.5f, 0}, {4, 1, 4});
    NavAgent& a = f.agent({1, 0, 1});
    EXPECT_FALSE(f.nav.bake());
    EXPECT_TRUE(log::historyContains("nothing walkable"));
    EXPECT_FALSE(f.nav.hasMesh());
    EXPECT_FALSE(f.nav.nearestPoint({0, 0, 0}));
    EXPECT_TRUE(f.nav.findPath({0, 0, 0}, {1, 0, 1}).empty());
    EXPECT_FALSE(a.isOnMesh());
    EXPECT_FALSE(a.setDestination({2, 0, 2}));
    f.run(1);
    EXPECT_EQ(a.object().position(), (Vec3{1, 0, 1}));
}

TEST(NavWorld, BakesAStationSizedSceneAndPlansAcrossIt) {
    NavFixture f;
    f.ground({0, 0, 0}, 100, 100);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            f.obstacle({-40.0f + 11 * i, 1, -40.0f + 11 * j}, {4, 2, 3.0f + static_cast<float>((i + j) % 3)});
    ASSERT_TRUE(f.nav.bake());
    auto path = f.nav.findPath({-48, 0, -48}, {48, 0, 48});
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.back().x, 48, 1e-3);
    EXPECT_NEAR(path.back().z, 48, 1e-3);

    NavAgent& a = f.agent({-48, 0, 48});
    a.speed = 10;
    ASSERT_TRUE(a.setDestination({48, 0, -48}));
    f.steps(1);
    ASSERT_EQ(a.pathStatus(), NavAgent::PathStatus::Complete);
    EXPECT_TRUE(f.runUntil([&] { return !a.pathPending() && a.remainingDistance() == 0; }, 30));
    EXPECT_LT(horizontalDistance(a.object().position(), {48, 0, -48}), 1e-3);
}

TEST(NavTypes, RegistersTheComponentsWithTheirSceneFields) {
    registerNavTypes();
    struct Expect {
        const char* type;
        std::vector<std::pair<const char*, FieldKind>> fields;
    };
    const Expect expected[] = {
        {"NavAgent",
         {{"speed", FieldKind::Float},
          {"angularSpeed", FieldKind::Float},
          {"acceleration", FieldKind::Float},
          {"stoppingDistance", FieldKind::Float},
          {"radius", FieldKind::Float},
          {"height", FieldKind::Float},
          {"baseOffset", FieldKind::Float}}},
        {"NavSurface", {{"size", FieldKind::Vec3}}},
        {"NavObstacle", {{"size", FieldKind::Vec3}}},
    };
    Engine engine;
    World world(engine);
    for (const Expect& e : expected) {
        const TypeInfo* info = TypeRegistry::instance().find(e.type);
        ASSERT_TRUE(info) << e.type;
        EXPECT_EQ(info->fields.size(), e.fields.size()) << e.type;
        for (auto [name, kind] : e.fields) {
            const FieldInfo* field = info->field(name);
            ASSERT_TRUE(field) << e.type << "." << name;
            EXPECT_EQ(field->kind, kind) << e.type << "." << name;
        }
        GameObject& o = world.create(e.type);
        Component* made = TypeRegistry::instance().create(e.type, o);
        ASSERT_TRUE(made);
        EXPECT_STREQ(made->typeName(), e.type);
    }
    // Fields reach the right members.
    GameObject& o = world.create("agent");
    auto* agent = static_cast<NavAgent*>(TypeRegistry::instance().create("NavAgent", o));
    const TypeInfo* info = TypeRegistry::instance().find("NavAgent");
    *static_cast<float*>(info->field("baseOffset")->ptr(*agent)) = 0.75f;
    EXPECT_EQ(agent->baseOffset, 0.75f);
}

}  // namespace
}  // namespace rs::test
