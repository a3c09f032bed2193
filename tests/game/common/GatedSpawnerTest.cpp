// The one-at-a-time spawner: its interval of 5 to 10 s, the re-arming by a copy (which leaves
// the next-spawn time alone), and where its copies go.
#include "game/common/GatedSpawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/common/GameFixture.h"

namespace game::test {
namespace {

// Copies can only appear on a frame step, so every time measured here is known no finer than this,
// and the upper bounds below allow for it.
constexpr float kFrame = 0.1f;

// Two switched-off templates (each with a child) and two spawn points.
struct SpawnScene {
    // Must stay the first member: the initializers below build their objects in this world, in
    // declaration order.
    GameWorld w;
    rs::GameObject& templA = makeTemplate("TemplateA", {100, 0, 0});
    rs::GameObject& templB = makeTemplate("TemplateB", {100, 0, 10});
    rs::GameObject& pointA = w.marker("PointA", {3, 0, 7});
    rs::GameObject& pointB = w.marker("PointB", {-20, 0, 4});
    GatedSpawner& spawner = w.world.create("Spawner").add<GatedSpawner>();

    explicit SpawnScene(std::uint64_t seed) : w(seed) {
        // The points face different ways, so a copy's heading also shows which point it was placed
        // by.
        pointA.setRotation(rs::Quat::angleAxis(90, {0, 1, 0}));
        pointB.setRotation(rs::Quat::angleAxis(-30, {0, 1, 0}));
        spawner.vehiclePrefabs = {&templA, &templB};
        spawner.spawnPoints = {&pointA, &pointB};
    }
    // The templates carry the same tag that copies() counts; the counts hold because the tag
    // search passes over them while they are switched off.
    rs::GameObject& makeTemplate(const std::string& name, rs::Vec3 at) {
        rs::GameObject& t = w.marker(name, at);
        t.setTag("Copy");
        w.marker(name + "Wheel", at + rs::Vec3{1, 0, 0}, &t);
        t.setActive(false);
        t.setTemplate(true);
        return t;
    }
    int copies() const { return static_cast<int>(w.world.findAllByTag("Copy").size()); }
    void frame() { w.world.frame(kFrame); }
    // Frames until a copy more than `before` exists, for at most `seconds`; the time it came.
    float untilCopy(int before, float seconds) {
        // Stops early once the count differs from `before`; for 15 s that is about 150 frames. A
        // timeout gives -1, which fails the callers' lower bounds.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && copies() == before; ++i) frame();
        return copies() > before ? w.now() : -1;
    }
};

TEST(GatedSpawner, ARearmedSpawnerCopiesAtItsNextFrameStepOnceTheIntervalSinceTheLastCopyHasPassed) {
    struct Case {
        std::uint64_t seed;
        float rearmAfter;  // seconds after the first copy
    };
    // 30 s is past the longest interval, so the next spawn is already due at re-arming; 2 s is
    // below the shortest, so it still lies ahead.
    const Case cases[] = {{1, 30}, {2, 30}, {1, 2}, {2, 2}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", re-armed after " << c.rearmAfter << " s");
        SpawnScene s(c.seed);
        const float first = s.untilCopy(0, 15);
        ASSERT_GE(first, 5.0f);
        ASSERT_LE(first, 10.0f + kFrame);
        ASSERT_FALSE(s.spawner.canSpawn);
        // The next time is already drawn when a copy is made, before anything re-arms the spawner.
        const float due = s.spawner.nextSpawn();
        ASSERT_GE(due - first, 5.0f - 1e-4f);
        ASSERT_LE(due - first, 10.0f + 1e-4f);

        while (s.w.now() < first + c.rearmAfter - 1e-4f) s.frame();
        EXPECT_EQ(s.copies(), 1);  // waiting, however long
        s.spawner.canSpawn = true;
        const float rearmedAt = s.w.now();
        EXPECT_EQ(s.spawner.nextSpawn(), due);
        const float second = s.untilCopy(1, 15);
        ASSERT_GT(second, 0);
        if (c.rearmAfter > 10) {
            EXPECT_NEAR(second, rearmedAt + kFrame, 1e-4f);
        } else {
            // The copy comes on the first frame at or after the due time: if due is 17.34, it
            // appears at 17.4, since 17.3 was still too early.
            EXPECT_GE(second, due);
            EXPECT_LT(second - kFrame, due);
        }
        EXPECT_FALSE(s.spawner.canSpawn);
    }
}

// An interval counted from the world's start would be long over after 20 s and give a copy almost
// at once, failing the 25 s bound.
TEST(GatedSpawner, ASpawnerSwitchedOnLaterStartsItsFirstIntervalThen) {
    SpawnScene s(4);
    s.spawner.object().setActive(false);
    while (s.w.now() < 20 - 1e-4f) s.frame();
    EXPECT_EQ(s.copies(), 0);
    s.spawner.object().setActive(true);
    const float first = s.untilCopy(0, 15);
    EXPECT_GE(first, 25.0f);
    EXPECT_LE(first, 30.0f + 2 * kFrame);
}

TEST(GatedSpawner, CopiesAppearSwitchedOnAtASpawnPointAtTheSceneRootWhileTheTemplatesStayOff) {
    SpawnScene s(11);
    std::set<std::string> templatesUsed;
    std::set<const rs::GameObject*> pointsUsed;
    // No copy is removed, so n is also the number that exist before this round.
    for (int n = 0; n < 24; ++n) {
        s.spawner.canSpawn = true;
        // 11 s covers the longest interval of 10 s with some slack.
        ASSERT_GT(s.untilCopy(n, 11), 0) << "copy " << n;
        rs::GameObject* copy = s.w.world.findAllByTag("Copy").back();
        SCOPED_TRACE(copy->name());
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_FALSE(copy->isTemplate());
        EXPECT_EQ(copy->parent(), nullptr);
        ASSERT_EQ(copy->children().size(), 1u);
        EXPECT_TRUE(copy->children()[0]->activeInHierarchy());
        // Anything not at point A is taken to be at B; the distance check that follows fails if it
        // is at neither.
        const rs::GameObject* point = rs::distance(copy->position(), s.pointA.position()) < 1e-4f ? &s.pointA : &s.pointB;
        EXPECT_LT(rs::distance(copy->position(), point->position()), 1e-4f);
        EXPECT_LT(rs::distance(copy->forward(), point->forward()), 1e-4f);
        templatesUsed.insert(copy->name());
        pointsUsed.insert(point);
    }
    // Copies keep their template's name, so the names show that both templates were drawn.
    EXPECT_EQ(templatesUsed, (std::set<std::string>{"TemplateA", "TemplateB"}));
    EXPECT_EQ(pointsUsed.size(), 2u);
    EXPECT_FALSE(s.templA.activeSelf());
    EXPECT_FALSE(s.templB.activeSelf());
    EXPECT_EQ(s.templA.position(), (rs::Vec3{100, 0, 0}));
}

}  // namespace
}  // namespace game::test
