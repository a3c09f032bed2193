// Template copies: the whole tree, links into the template remapped into the copy, links
// outside kept, creation steps when the copy is switched on, and the template left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::journal;
using fixture::TestRecorder;

// Loads the same small scene into a new world for each test, copies objects from it with
// World::copy and compares the copies with their source, fields and links alike. Creation is
// checked in two stages: switching a copy on runs create at once, and the next world.frame runs
// first. A copy carries the template's name and tag, so the tests tell the two apart by pointer,
// id or activity.
constexpr float kFrame = 1.0f / 60.0f;

// A switched-off template "Car" (a wheel, a switched-off light) whose links point inside it and
// out to "Outside".
constexpr const char* kScene = R"({"objects": [
  {"id": "outside", "name": "Outside", "components": [{"type": "TestRecorder"}]},
  {"id": "tpl", "name": "Car", "active": false, "template": true, "tag": "Car", "position": [1, 0, 0],
   "components": [{"type": "TestRecorder", "count": 7, "note": "hi", "speed": 2.5, "flag": true,
                   "offset": [1, 2, 3], "tint": [0.5, 0.25, 1], "words": ["a", "b"], "weights": [0.5, 1.5],
                   "other": "wheel", "peer": "wheel", "targets": ["wheel", "outside", "tpl"],
                   "peers": ["wheel", "outside", null]}],
   "children": [
     {"id": "wheel", "name": "Wheel", "tag": "Wheel", "position": [0, 0, 2],
      "components": [{"type": "TestRecorder", "other": "tpl", "peer": "outside"}]},
     {"id": "light", "name": "Light", "active": false, "components": [{"type": "TestRecorder"}]}
   ]}
]})";

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Copies : public ::testing::Test {
protected:
    // The template is switched off, so the lookup relies on findByPath reaching inactive objects.
    // The fatal assert keeps a test body from running with a null tpl.
    void SetUp() override {
        fixture::registerTestTypes();
        SceneLoader("").loadText(world, kScene, "copies.json");
        tpl = world.findByPath("Car");
        outside = world.findByPath("Outside");
        ASSERT_NE(tpl, nullptr);
        // Drops whatever loading the scene journalled, so that later checks match only lines
        // caused by the copy.
        journal().clear();
    }
    // Dereferences without a check: the object must carry a TestRecorder, as all four objects in
    // kScene do.
    static TestRecorder& rec(GameObject* o) { return *o->get<TestRecorder>(); }

    // Must stay above world, which is built from it and has to be destroyed first.
    Engine engine;
    World world{engine};
    GameObject* tpl = nullptr;
    GameObject* outside = nullptr;
};

TEST_F(Copies, DuplicateTheWholeTreeWithItsFieldsAtTheGivenPose) {
    GameObject& copy = world.copy(*tpl, {10, 0, 0}, Quat::euler({0, 90, 0}));
    EXPECT_EQ(copy.name(), "Car");
    EXPECT_EQ(copy.tag(), "Car");
    EXPECT_FALSE(copy.isTemplate()) << "a copy of a template is not a template";
    EXPECT_FALSE(copy.activeSelf()) << "the copy takes the template's active flag";
    EXPECT_NE(copy.id(), tpl->id());
    expectNear(copy.position(), {10, 0, 0});
    ASSERT_EQ(copy.children().size(), 2u);
    GameObject* wheel = copy.findChild("Wheel");
    GameObject* light = copy.findChild("Light");
    ASSERT_TRUE(wheel && light);
    EXPECT_EQ(wheel->tag(), "Wheel");
    EXPECT_TRUE(wheel->activeSelf());
    EXPECT_FALSE(light->activeSelf());
    expectNear(wheel->localPosition(), {0, 0, 2});
    // The pose applies to the root and the children keep their local one: a yaw of 90 turns the
    // wheel's local {0, 0, 2} into {2, 0, 0}, and adding the root's {10, 0, 0} gives {12, 0, 0}.
    expectNear(wheel->position(), {12, 0, 0});
    ASSERT_NE(light->get<TestRecorder>(), nullptr);

    const TestRecorder& r = rec(&copy);
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.note, "hi");
    EXPECT_FLOAT_EQ(r.speed, 2.5f);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.offset, (Vec3{1, 2, 3}));
    // The scene gives three numbers for the tint; the fourth component comes out as 1.
    EXPECT_EQ(r.tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(r.words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.weights, (std::vector<float>{0.5f, 1.5f}));
}

TEST_F(Copies, PointLinksInsideTheTemplateIntoTheCopyAndKeepLinksOutside) {
    GameObject& copy = world.copy(*tpl, {}, {});
    GameObject* wheel = copy.findChild("Wheel");
    const TestRecorder& r = rec(&copy);
    EXPECT_EQ(r.other.get(), wheel);
    EXPECT_EQ(r.peer.get(), &rec(wheel));
    ASSERT_EQ(r.targets.size(), 3u);
    EXPECT_EQ(r.targets[0].get(), wheel);
    EXPECT_EQ(r.targets[1].get(), outside);
    EXPECT_EQ(r.targets[2].get(), &copy) << "a link to the template root points to the copy's root";
    ASSERT_EQ(r.peers.size(), 3u);
    EXPECT_EQ(r.peers[0].get(), &rec(wheel));
    EXPECT_EQ(r.peers[1].get(), &rec(outside));
    // A null entry keeps its slot in the list, so the size stays 3 and the order of the others is
    // unchanged.
    EXPECT_EQ(r.peers[2].get(), nullptr);
    EXPECT_EQ(rec(wheel).other.get(), &copy);
    EXPECT_EQ(rec(wheel).peer.get(), &rec(outside));

    // The remapping belongs to one copy call: a second copy gets its own wheel, and the first
    // copy's link must not move to it.
    GameObject& second = world.copy(*tpl, {}, {});
    EXPECT_EQ(rec(&second).other.get(), second.findChild("Wheel")) << "each copy links into itself";
    EXPECT_EQ(rec(&copy).other.get(), wheel);
}

TEST_F(Copies, RunTheCopysCreationStepsWhenItIsSwitchedOn) {
    GameObject& copy = world.copy(*tpl, {}, {});
    world.frame(kFrame);
    // Searching from position 0 only matches at the start of a line, so a line such as "Car:first"
    // fails the check while lines of Outside pass.
    for (const char* name : {"Car", "Wheel", "Light"})
        for (const auto& line : journal().lines())
            EXPECT_NE(line.rfind(name, 0), 0u) << "a switched-off copy got " << line;
    // No frame runs between this call and the check, so create has to happen inside setActive,
    // parent before child.
    copy.setActive(true);
    EXPECT_EQ(journal().whoGot("create"), (std::vector<std::string>{"Car", "Wheel"})) << "the light stays off";
    journal().clear();
    world.frame(kFrame);
    EXPECT_EQ(journal().count("Car:first"), 1);
    EXPECT_EQ(journal().count("Wheel:first"), 1);
    EXPECT_EQ(journal().count("Light:first"), 0);
    // The template has this tag too, but it is switched off and so is not found.
    EXPECT_EQ(world.findByTag("Car"), &copy);
    EXPECT_EQ(world.findAllByTag("Wheel").size(), 1u);
}

TEST_F(Copies, OfAnActiveObjectAreCreatedAtOnce) {
    // The source is active, so the copy is created inside this call without a setActive; only its
    // first step waits for a frame.
    GameObject& copy = world.copy(*outside, {0, 5, 0}, {});
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(rec(&copy).creates, 1);
    world.frame(kFrame);
    EXPECT_EQ(rec(&copy).firstFrames, 1);
}

TEST_F(Copies, GoUnderTheGivenParentAtTheGivenWorldPose) {
    GameObject& holder = world.create("Holder");
    holder.setPosition({0, 0, 5});
    holder.setRotation(Quat::euler({0, 180, 0}));
    const Quat want = Quat::euler({0, 45, 0});
    // The pose is in world space even with a parent. Taken as local to the turned holder, {2, 1,
    // 0} would end up at {-2, 1, 5}.
    GameObject& copy = world.copy(*tpl, {2, 1, 0}, want, &holder);
    EXPECT_EQ(copy.parent(), &holder);
    expectNear(copy.position(), {2, 1, 0});
    expectNear(copy.forward(), want.rotate({0, 0, 1}));
    EXPECT_EQ(world.findByPath("Holder/Car"), &copy);
}

TEST_F(Copies, LeaveTheTemplateUntouched) {
    for (int i = 0; i < 3; ++i) world.copy(*tpl, {float(i), 0, 0}, {}).setActive(true);
    world.frame(kFrame);
    EXPECT_FALSE(tpl->activeSelf());
    EXPECT_TRUE(tpl->isTemplate());
    EXPECT_EQ(tpl->id(), "tpl");
    EXPECT_EQ(world.findById("tpl"), tpl);
    expectNear(tpl->position(), {1, 0, 0});
    ASSERT_EQ(tpl->children().size(), 2u);
    GameObject* wheel = tpl->findChild("Wheel");
    EXPECT_EQ(rec(tpl).creates, 0) << "the template was never switched on";
    EXPECT_EQ(rec(tpl).count, 7);
    EXPECT_EQ(rec(tpl).other.get(), wheel);
    EXPECT_EQ(rec(tpl).peer.get(), &rec(wheel));
    EXPECT_EQ(rec(tpl).targets[2].get(), tpl);
    EXPECT_EQ(rec(wheel).other.get(), tpl);
    // Exactly the three switched-on copies; a template that had been activated by mistake would
    // make it four.
    EXPECT_EQ(world.findAllByTag("Car").size(), 3u);
}

}  // namespace
}  // namespace rs
