// The customer spawner: templates come from a bag that hands out every entry once per cycle
// (NoRepeatDraw), every attempt disarms it (also one that only warned), and CanSpawnTrue only
// arms it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/common/GatedSpawner.h"
#include "tests/game/market/MarketFixture.h"

namespace game::test {
namespace {

struct SpawnScene {
    GameWorld w;
    YayaSpawner1* spawner = nullptr;
    std::vector<std::string> order;  // the tag of each copy, in spawn order

    SpawnScene(std::uint64_t seed, const std::vector<std::string>& listed) : w(seed) {
        registerMarketTypes();
        std::map<std::string, rs::GameObject*> templates;
        spawner = &w.world.create("Spawner").add<YayaSpawner1>();
        for (const std::string& name : listed) {
            // A reference into the map: the first mention of a name finds null and creates the
            // template, a later one finds it again. {"A", "A", "B"} thus makes two templates but
            // three list entries.
            rs::GameObject*& t = templates[name];
            if (!t) {
                t = &w.marker(name, {});
                t->setTag(name);
                t->setActive(false);
                t->setTemplate(true);
            }
            spawner->vehiclePrefabs.emplace_back(t);
        }
        spawner->spawnPoints = {&w.marker("PointA", {1, 0, 0}), &w.marker("PointB", {2, 0, 0})};
        w.steps(1);  // first-frame step: interval drawn, bag filled
    }
    // One attempt as the spawner's frame step makes it, recording what was copied.
    void spawn() {
        // Counted before the attempt, since back() is known to be the new copy only if exactly one
        // root was added. A failed ASSERT leaves spawn() alone and not the test, so order can end
        // up shorter than the number of calls.
        const std::size_t roots = w.world.roots().size();
        spawner->SpawnVehicle();
        EXPECT_FALSE(spawner->canSpawn);
        ASSERT_EQ(w.world.roots().size(), roots + 1);  // the copy, at the scene root
        order.push_back(w.world.roots().back()->tag());
        // The attempt disarmed the spawner, so it is armed again here for the next call.
        spawner->canSpawn = true;
    }
};

TEST(YayaSpawner1, HandsOutEveryTemplateOncePerCycleOfItsBag) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SpawnScene s(seed, {"A", "B", "C"});
        EXPECT_EQ(s.spawner->bag().size(), 3u);
        for (int i = 0; i < 9; ++i) s.spawn();
        ASSERT_EQ(s.order.size(), 9u);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::map<std::string, int> seen;
            for (int i = 0; i < 3; ++i) ++seen[s.order[static_cast<std::size_t>(cycle * 3 + i)]];
            EXPECT_EQ(seen, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}}));
        }
    }
}

TEST(YayaSpawner1, CanHandTheLastTemplateOfACycleOutFirstInTheNext) {
    bool repeatedAcrossCycles = false;
    for (std::uint64_t seed = 1; seed <= 40 && !repeatedAcrossCycles; ++seed) {
        SpawnScene s(seed, {"A", "B", "C"});
        for (int i = 0; i < 4; ++i) s.spawn();
        // With a bag of three, order[2] ends the first cycle and order[3] opens the second. If
        // every order of the bag is equally likely, they match for about one seed in three, so 40
        // seeds are ample.
        repeatedAcrossCycles = s.order[2] == s.order[3];
    }
    EXPECT_TRUE(repeatedAcrossCycles);
}

TEST(YayaSpawner1, ATemplateListedTwiceComesTwiceInEachCycle) {
    SpawnScene s(5, {"A", "A", "B"});
    for (int i = 0; i < 6; ++i) s.spawn();
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 3; ++i) ++seen[s.order[static_cast<std::size_t>(cycle * 3 + i)]];
        EXPECT_EQ(seen, (std::map<std::string, int>{{"A", 2}, {"B", 1}}));
    }
}

TEST(YayaSpawner1, WithNothingToCopyWarnsOncePerArmingAndStaysDisarmed) {
    GameWorld w;
    registerMarketTypes();
    YayaSpawner1& spawner = w.world.create("Spawner").add<YayaSpawner1>();
    // Several spawn intervals long, so a spawner that stayed armed after its warning would have
    // warned again by now.
    w.run(30);
    EXPECT_EQ(rs::log::historyCount(GatedSpawner::kMissingTemplatesWarning), 1);
    EXPECT_FALSE(spawner.canSpawn);
    spawner.CanSpawnTrue();
    w.run(15);
    EXPECT_EQ(rs::log::historyCount(GatedSpawner::kMissingTemplatesWarning), 2);
    EXPECT_FALSE(spawner.canSpawn);
}

TEST(YayaSpawner1, ArmedAgainSoonAfterACopyWaitsForItsIntervalToPass) {
    SpawnScene s(3, {"A", "B"});
    const auto copies = [&] { return static_cast<int>(s.w.world.findAllByTag("A").size() + s.w.world.findAllByTag("B").size()); };
    // The templates carry the same tags as their copies, so this count relies on templates being
    // left out. The 11 s limit leaves room for the longest wait.
    ASSERT_TRUE(s.w.runUntil([&] { return copies() == 1; }, 11));
    const float first = s.w.now();
    EXPECT_FALSE(s.spawner->canSpawn);
    s.spawner->CanSpawnTrue();
    ASSERT_TRUE(s.w.runUntil([&] { return copies() == 2; }, 11));
    // Arming right after a copy must not produce the next one at once: the interval still has to
    // pass.
    EXPECT_GE(s.w.now() - first, 5.0f);
    EXPECT_LE(s.w.now() - first, 10.05f);
}

}  // namespace
}  // namespace game::test
