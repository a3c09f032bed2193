// The pump's car spawner: the missing-templates warning at each elapsed interval while it stays
// armed, and the scene-bound SetSpawnActive.
#include "game/forecourt/BenzinSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/common/GameFixture.h"

namespace game::test {
namespace {

// Each test steps a spawner through simulated time in frames of kFrame seconds and watches its
// warning count, its canSpawn flag and its nextSpawn time. The first test withholds either the
// template or the spawn point, so an elapsed interval can produce only a warning. The other two
// start from WaitingSpawner, which has already run up to the first copy and so begins with the
// spawner disarmed.
constexpr float kFrame = 0.1f;

TEST(BenzinSpawner, WithNoTemplatesOrNoSpawnPointsWarnsEveryFiveToTenSecondsAndStaysArmed) {
    for (const bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate ? "no spawn points" : "no templates");
        GameWorld w(5);
        rs::GameObject& templ = w.marker("Template", {});
        templ.setActive(false);
        rs::GameObject& point = w.marker("Point", {});
        auto& spawner = w.world.create("Spawner").add<BenzinSpawner>();
        if (withTemplate) spawner.vehiclePrefabs = {&templ};
        else spawner.spawnPoints = {&point};

        std::vector<float> warnedAt;
        while (w.now() < 60) {
            w.world.frame(kFrame);
            // A time is recorded only in the frame where the count rises, which relies on the
            // count starting at zero in each new world.
            if (rs::log::historyCount(GatedSpawner::kMissingTemplatesWarning) > static_cast<int>(warnedAt.size()))
                warnedAt.push_back(w.now());
            ASSERT_TRUE(spawner.canSpawn);
        }
        ASSERT_GE(warnedAt.size(), 6u);
        EXPECT_GE(warnedAt[0], 5.0f);
        // A due time is noticed only at a frame step, so a warning can come up to one frame late
        // but not early.
        EXPECT_LE(warnedAt[0], 10.0f + kFrame);
        for (std::size_t i = 1; i < warnedAt.size(); ++i) {
            EXPECT_GE(warnedAt[i] - warnedAt[i - 1], 5.0f - 1e-3f) << i;
            EXPECT_LE(warnedAt[i] - warnedAt[i - 1], 10.0f + kFrame + 1e-3f) << i;
        }
        EXPECT_EQ(w.world.objectCount(), 3u);  // nothing was copied
    }
}

// A spawner that has made its first copy and waits for it to come back.
struct WaitingSpawner {
    GameWorld w{3};
    rs::GameObject& templ = w.marker("Template", {});
    rs::GameObject& point = w.marker("Point", {5, 0, 5});
    BenzinSpawner& spawner = w.world.create("Spawner").add<BenzinSpawner>();
    float firstCopy = 0;

    WaitingSpawner() {
        templ.setTag("BotAraba");
        templ.setActive(false);
        spawner.vehiclePrefabs = {&templ};
        spawner.spawnPoints = {&point};
        while (copies() == 0 && w.now() < 15) w.world.frame(kFrame);
        firstCopy = w.now();
    }
    int copies() const { return static_cast<int>(w.world.findAllByTag("BotAraba").size()); }
    // The tolerance absorbs rounding in the summed frame times, which could otherwise add a frame
    // too many.
    void runTo(float time) {
        while (w.now() < time - 1e-4f) w.world.frame(kFrame);
    }
};

TEST(BenzinSpawner, SetSpawnActiveTrueStartsAFreshIntervalFromThatMoment) {
    WaitingSpawner s;
    ASSERT_EQ(s.copies(), 1);
    ASSERT_FALSE(s.spawner.canSpawn);
    // An interval still counted from the first copy would end by firstCopy + 10, while the fresh
    // one cannot end before firstCopy + 14.
    s.runTo(s.firstCopy + 9);
    const float calledAt = s.w.now();
    s.spawner.SetSpawnActive(true);
    EXPECT_TRUE(s.spawner.canSpawn);
    const float due = s.spawner.nextSpawn();
    EXPECT_GE(due, calledAt + 5);
    EXPECT_LE(due, calledAt + 10);
    s.runTo(due - kFrame);
    EXPECT_EQ(s.copies(), 1);
    s.runTo(due + kFrame);
    EXPECT_EQ(s.copies(), 2);
}

TEST(BenzinSpawner, SetSpawnActiveFalseHoldsItBackAndKeepsItsNextSpawnTime) {
    WaitingSpawner s;
    s.spawner.canSpawn = true;  // the car left
    const float due = s.spawner.nextSpawn();
    s.spawner.SetSpawnActive(false);
    // Forty seconds outlasts several intervals, so an armed spawner would have copied again.
    s.runTo(s.firstCopy + 40);
    EXPECT_EQ(s.copies(), 1);
    EXPECT_FALSE(s.spawner.canSpawn);
    EXPECT_EQ(s.spawner.nextSpawn(), due);
}

}  // namespace
}  // namespace game::test
