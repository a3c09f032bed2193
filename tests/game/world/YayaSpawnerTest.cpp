// The pedestrian spawner: templates come out of the bag in cycles that hold each once, a spawn
// point is drawn after the template, and without templates or points every attempt warns.
#include "game/world/YayaSpawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/common/GatedSpawner.h"
#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

constexpr float kFrame = 0.05f;

struct Pavement {
    PropsWorld w;
    // Created inside `w`, so `w` has to be declared first: members are initialised in the order of
    // their declaration.
    YayaSpawner& spawner = w.marker("Spawner", {}).add<YayaSpawner>();
    std::vector<rs::GameObject*> templates;

    // The templates carry the same tag as their copies but are switched off. The tests count
    // copies with findAllByTag and rely on it passing over inactive objects.
    Pavement(const std::vector<std::string>& names, int points) {
        for (const std::string& n : names) {
            rs::GameObject& t = w.marker(n, {});
            t.setTag("Yaya");
            t.setActive(false);
            templates.push_back(&t);
            spawner.vehiclePrefabs.emplace_back(&t);
        }
        // The points lie 3 m apart along x, so a copy's x tells which one was drawn: 6 means point
        // 2.
        for (int i = 0; i < points; ++i) spawner.spawnPoints.emplace_back(&w.marker("Point" + std::to_string(i), {3.0f * i, 0, 0}));
    }
    // The names of the pedestrians copied so far, in order.
    std::vector<std::string> run(int count) {
        std::vector<std::string> seen;
        // Intervals are at most 10 s, so 12 s per pedestrian leaves room to spare; the limit ends
        // the loop if spawning stops.
        while (static_cast<int>(seen.size()) < count && w.now() < 12.0f * count) {
            w.world.frame(kFrame);
            auto all = w.world.findAllByTag("Yaya");
            // Entries beyond those already seen are the new ones. This holds as long as no copy is
            // removed and the list stays in the order of creation.
            for (std::size_t i = seen.size(); i < all.size(); ++i) seen.push_back(all[i]->name());
        }
        return seen;
    }
};

TEST(YayaSpawner, SendsTheTemplatesInCyclesThatHoldEachOnce) {
    struct Case {
        std::vector<std::string> templates;
        std::size_t cycle;
    };
    // Twelve spawns split evenly into six cycles of two or four of three. In the last case A is
    // listed twice, so each cycle must hold it twice, which a multiset checks and a plain set
    // would not.
    for (const Case& k : {Case{{"A", "B"}, 2}, Case{{"A", "B", "C"}, 3}, Case{{"A", "A", "B"}, 3}}) {
        Pavement p(k.templates, 2);
        const auto seen = p.run(12);
        ASSERT_EQ(seen.size(), 12u);
        for (std::size_t start = 0; start + k.cycle <= seen.size(); start += k.cycle) {
            std::multiset<std::string> cycle(seen.begin() + static_cast<long>(start), seen.begin() + static_cast<long>(start + k.cycle));
            EXPECT_EQ(cycle, std::multiset<std::string>(k.templates.begin(), k.templates.end())) << "cycle from " << start;
        }
    }
}

TEST(YayaSpawner, DrawsTheTemplateThenTheSpawnPointThenTheNextInterval) {
    Pavement p({"A", "B", "C"}, 3);
    // Same seed as the default of PropsWorld, so this generator foretells the spawner's draws as
    // long as both draw in the same order with the same ranges. One extra or swapped draw would
    // shift those after it.
    rs::Random expected(7);
    // The first interval is drawn in the first frame's first-frame step, at that frame's time.
    p.w.world.frame(kFrame);
    float due = p.w.now() + expected.range(5.0f, 10.0f);
    std::vector<std::string> bag = {"A", "B", "C"};
    int made = 0;
    while (made < 6) {
        p.w.world.frame(kFrame);
        auto all = p.w.world.findAllByTag("Yaya");
        if (static_cast<int>(all.size()) == made) continue;
        SCOPED_TRACE(made);
        // A spawn happens on the first frame at or after its due time, so it can be up to one
        // frame late but not early.
        EXPECT_LE(p.w.now(), due + kFrame + 1e-3f);
        EXPECT_GE(p.w.now(), due - 1e-3f);
        // Refilled only once empty, and before the draw; six spawns therefore go through the bag
        // of three twice.
        if (bag.empty()) bag = {"A", "B", "C"};
        // The upper bound is exclusive, so three templates give an index of 0, 1 or 2.
        const int drawn = expected.range(0, static_cast<int>(bag.size()));
        const int point = expected.range(0, 3);
        // The next interval counts from the frame of this spawn, not from the time it was due.
        due = p.w.now() + expected.range(5.0f, 10.0f);
        EXPECT_EQ(all.back()->name(), bag[static_cast<std::size_t>(drawn)]);
        EXPECT_EQ(all.back()->position().x, 3.0f * point);
        bag.erase(bag.begin() + drawn);
        ++made;
    }
}

TEST(YayaSpawner, WithNoTemplatesOrNoSpawnPointsWarnsAtEveryAttemptAndCopiesNothing) {
    for (const bool templates : {false, true}) {
        SCOPED_TRACE(templates ? "no spawn points" : "no templates");
        Pavement p(templates ? std::vector<std::string>{"A"} : std::vector<std::string>{}, templates ? 0 : 1);
        // With intervals of 5 to 10 s, 61 s hold at least 6 attempts (6 x 10 = 60) and at most 12
        // (12 x 5 = 60).
        p.w.run(61);
        const int warnings = p.w.lines(GatedSpawner::kMissingTemplatesWarning);
        EXPECT_GE(warnings, 6);
        EXPECT_LE(warnings, 12);
        EXPECT_TRUE(p.w.world.findAllByTag("Yaya").empty());
    }
}

}  // namespace
}  // namespace game::test
