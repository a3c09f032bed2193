// Finding objects: by tag (active objects only, kept current as tags and activity change), by
// path (switched-off objects too) and every component of a class.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::TestRecorder;

// Builds one small tree of stations and pumps per test and checks the lookups of World against it.
// Tag and class searches depend on whether an object is active in the hierarchy, while path
// searches depend only on names and parents. The world owns the objects; the fixture holds plain
// pointers that are set in SetUp and stay usable until an object is removed.
class Finding : public ::testing::Test {
protected:
    // Station/Pump1 (tag Pump), Station/Pump2 (tag Pump, switched off), Station/Shop/Till,
    // Closed (switched off)/Pump3 (tag Pump).
    void SetUp() override {
        station = &world.create("Station");
        pump1 = &world.create("Pump1", station);
        pump2 = &world.create("Pump2", station);
        shop = &world.create("Shop", station);
        till = &world.create("Till", shop);
        closed = &world.create("Closed");
        pump3 = &world.create("Pump3", closed);
        // Tags and components are added while all three pumps are still active, so switching two
        // off afterwards also tests that the tag lookup lets go of them.
        for (GameObject* p : {pump1, pump2, pump3}) {
            p->setTag("Pump");
            p->add<TestRecorder>();
        }
        pump2->setActive(false);
        closed->setActive(false);
    }
    Engine engine;
    World world{engine};
    GameObject *station, *pump1, *pump2, *shop, *till, *closed, *pump3;
};

TEST_F(Finding, ByTagReturnsActiveObjectsOnly) {
    EXPECT_EQ(world.findByTag("Pump"), pump1);
    EXPECT_EQ(world.findAllByTag("Pump"), (std::vector<GameObject*>{pump1}));
    EXPECT_EQ(world.findByTag("Nothing"), nullptr);

    // Pump3's own flag was never cleared, so switching its parent on is enough to bring it back;
    // Pump2 needs its own call.
    closed->setActive(true);
    pump2->setActive(true);
    auto all = world.findAllByTag("Pump");
    // Both lists are sorted by address, so the test does not depend on the order of the result.
    std::sort(all.begin(), all.end());
    std::vector<GameObject*> want{pump1, pump2, pump3};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(all, want);

    pump1->remove();
    EXPECT_EQ(world.findAllByTag("Pump").size(), 2u) << "an object being removed is not found";
    // The frame completes the removal, and the count must stay at 2 before and after it. Don't use
    // pump1 past this point.
    world.frame(1.0f / 60);
    EXPECT_EQ(world.findAllByTag("Pump").size(), 2u);
}

TEST_F(Finding, ByTagFollowsTagChanges) {
    pump1->setTag("Broken");
    // Pump2 and Pump3 still have the tag but are inactive, so nothing is left to find.
    EXPECT_EQ(world.findByTag("Pump"), nullptr);
    EXPECT_EQ(world.findByTag("Broken"), pump1);
    pump1->setTag("");
    EXPECT_EQ(world.findByTag("Broken"), nullptr);
    pump1->setTag("Pump");
    EXPECT_EQ(world.findByTag("Pump"), pump1);
}

TEST_F(Finding, ByPathFindsSwitchedOffObjectsToo) {
    EXPECT_EQ(world.findByPath("Station"), station);
    EXPECT_EQ(world.findByPath("Station/Shop/Till"), till);
    EXPECT_EQ(world.findByPath("/Station/Pump2"), pump2) << "switched off";
    EXPECT_EQ(world.findByPath("Closed/Pump3"), pump3) << "below a switched-off parent";
    // Pump3 exists, but under Closed: each part of a path has to be a child of the part before it.
    EXPECT_EQ(world.findByPath("Station/Pump3"), nullptr);
    EXPECT_EQ(world.findByPath("Station/Shop/Till/Drawer"), nullptr);
    EXPECT_EQ(world.findByPath("Nowhere"), nullptr);
    // A path searched from an object leaves out that object's own name, while path() starts at the
    // root.
    EXPECT_EQ(station->findPath("Shop/Till"), till);
    EXPECT_EQ(till->path(), "Station/Shop/Till");
}

TEST_F(Finding, ByPathLooksInEveryRootOfTheSameName) {
    GameObject& second = world.create("Station");
    GameObject& office = world.create("Office", &second);
    // The first Station has no Office, so the search must go on to the next root of that name
    // instead of giving up.
    EXPECT_EQ(world.findByPath("Station/Office"), &office);
    EXPECT_EQ(world.findByPath("Station/Shop"), shop);
}

TEST_F(Finding, AllOfAClassSkipsInactiveObjectsUnlessAsked) {
    EXPECT_EQ(world.findAll<TestRecorder>(), (std::vector<TestRecorder*>{pump1->get<TestRecorder>()}));
    EXPECT_EQ(world.findAll<TestRecorder>(true).size(), 3u);
    EXPECT_EQ(world.findAll<Behaviour>(true).size(), 3u) << "found through a base class";
}

}  // namespace
}  // namespace rs
