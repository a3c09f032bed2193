// Trigger zones: enter, stay and leave as colliders move through a zone, leaves when a collider
// inside (or the zone) is switched off or removed, delivery to both objects in creation order.
#include <functional>

#include "PhysicsFixture.h"

namespace rs::physics_test {
namespace {

struct Expected {
    Phase phase;
    std::uint64_t frame;
};

void expectCalls(const TriggerLog& log, const Collider* other, const std::vector<Expected>& expected) {
    ASSERT_EQ(log.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        EXPECT_EQ(log.calls[i].phase, expected[i].phase);
        EXPECT_EQ(log.calls[i].frame, expected[i].frame);
        EXPECT_EQ(log.calls[i].other, other);
    }
}

TEST(TriggerZone, ReportsEnterOnceStayAtEachStepInsideAndLeaveOnceToBothObjects) {
    struct Mover {
        const char* name;
        // Each reaches 0.25 m from its centre along x.
        std::function<GameObject&(PhysicsScene&)> make;
    };
    const std::vector<Mover> movers = {
        {"solid box", [](PhysicsScene& s) -> GameObject& { return s.box("mover", {-3.1f, 0, 0}, {0.5f, 0.5f, 0.5f}); }},
        {"another zone",
         [](PhysicsScene& s) -> GameObject& { return s.box("mover", {-3.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, true); }},
        {"solid sphere", [](PhysicsScene& s) -> GameObject& { return s.sphere("mover", {-3.1f, 0, 0}, 0.25f); }},
    };
    for (const Mover& m : movers) {
        SCOPED_TRACE(m.name);
        PhysicsScene s;
        GameObject& zone = s.box("zone", {0, 0, 0}, {2, 2, 2}, true);
        auto& zoneLog = zone.add<TriggerLog>();
        GameObject& mover = m.make(s);
        auto& moverLog = mover.add<TriggerLog>();

        // 0.3 m per step: overlapping (|x| < 1.25) at steps 7 to 14, never exactly touching.
        std::vector<Expected> expected;
        for (int k = 0; k <= 20; ++k) {
            mover.setPosition({-3.1f + 0.3f * k, 0, 0});
            s.step();
            std::uint64_t frame = s.engine.time.frameCount;
            if (k == 7) expected.push_back({Phase::Enter, frame});
            else if (k > 7 && k <= 14) expected.push_back({Phase::Stay, frame});
            else if (k == 15) expected.push_back({Phase::Leave, frame});
        }
        expectCalls(zoneLog, mover.get<Collider>(), expected);
        expectCalls(moverLog, zone.get<Collider>(), expected);
    }
}

TEST(TriggerZone, ReportsLeaveWhenTheColliderInsideOrTheZoneIsSwitchedOffOrRemoved) {
    struct Case {
        const char* name;
        std::function<void(GameObject& zone, GameObject& mover)> act;
        int zoneLeaves;   // -1: the zone's object is gone
        int moverLeaves;  // a switched-off object's behaviours hear nothing; -1: gone
    };
    const std::vector<Case> cases = {
        {"collider disabled", [](GameObject&, GameObject& m) { m.get<Collider>()->setEnabled(false); }, 1, 1},
        {"object switched off", [](GameObject&, GameObject& m) { m.setActive(false); }, 1, 0},
        {"parent switched off", [](GameObject&, GameObject& m) { m.parent()->setActive(false); }, 1, 0},
        {"object removed", [](GameObject&, GameObject& m) { m.remove(); }, 1, -1},
        {"zone collider disabled", [](GameObject& z, GameObject&) { z.get<Collider>()->setEnabled(false); }, 1, 1},
        {"zone removed", [](GameObject& z, GameObject&) { z.remove(); }, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& zone = s.box("zone", {0, 0, 0}, {2, 2, 2}, true);
        auto& zoneLog = zone.add<TriggerLog>();
        GameObject& holder = s.world.create("holder");
        GameObject& mover = s.box("mover", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, false, &holder);
        auto& moverLog = mover.add<TriggerLog>();
        Collider* zoneCollider = zone.get<Collider>();
        Collider* moverCollider = mover.get<Collider>();
        s.step(2);
        ASSERT_EQ(zoneLog.count(Phase::Enter), 1);
        ASSERT_EQ(moverLog.count(Phase::Stay), 1);

        c.act(zone, mover);
        s.step(3);  // removal takes effect at the end of the first of these frames

        // A removal takes effect at the end of its frame, so one more Stay may come first;
        // nothing may come after the Leave.
        if (c.zoneLeaves >= 0) {
            EXPECT_EQ(zoneLog.count(Phase::Leave), c.zoneLeaves);
            EXPECT_EQ(zoneLog.calls.back().phase, c.zoneLeaves ? Phase::Leave : Phase::Stay);
            EXPECT_EQ(zoneLog.calls.back().other, moverCollider);
        }
        if (c.moverLeaves >= 0) {
            EXPECT_EQ(moverLog.count(Phase::Leave), c.moverLeaves);
            EXPECT_EQ(moverLog.calls.back().phase, c.moverLeaves ? Phase::Leave : Phase::Stay);
            EXPECT_EQ(moverLog.calls.back().other, zoneCollider);
        }
    }
}

TEST_F(PhysicsTest, EntersAgainWhenASwitchedOffColliderComesBackInside) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& log = zone.add<TriggerLog>();
    GameObject& mover = box("mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    step();
    mover.setActive(false);
    step();
    mover.setActive(true);
    step(2);
    std::vector<Phase> phases;
    for (const auto& call : log.calls) phases.push_back(call.phase);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Enter, Phase::Leave, Phase::Enter, Phase::Stay}));
}

TEST_F(PhysicsTest, DeliversInColliderCreationOrderWhateverOrderTheyJoined) {
    GameObject& zone = box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& log = zone.add<TriggerLog>();
    GameObject& first = box("first", {0.5f, 0, 0});
    GameObject& second = box("second", {-0.5f, 0, 0});
    GameObject& third = sphere("third", {0, 0.5f, 0});
    // Joining the physics world in the opposite order.
    first.setActive(false);
    second.setActive(false);
    third.setActive(false);
    third.setActive(true);
    second.setActive(true);
    first.setActive(true);
    step();
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[0].other, first.get<Collider>());
    EXPECT_EQ(log.calls[1].other, second.get<Collider>());
    EXPECT_EQ(log.calls[2].other, third.get<Collider>());
}

TEST_F(PhysicsTest, CountsOnlyRealOverlapsNotTouchingBounds) {
    // A sphere near the zone's corner: inside its bounding box, outside the box itself.
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& log = zone.add<TriggerLog>();
    GameObject& ball = sphere("ball", {1.3f, 1.3f, 0}, 0.4f);
    step(2);
    EXPECT_TRUE(log.calls.empty());
    ball.setPosition({1.2f, 0.9f, 0});
    step();
    EXPECT_EQ(log.count(Phase::Enter), 1);
}

TEST_F(PhysicsTest, ZonesIgnoreCollidersOfTheirOwnHierarchy) {
    // A car's front zone overlaps the car's own body: it must only see other things.
    GameObject& car = box("car", {0, 0, 0}, {2, 1, 4});
    GameObject& front = box("front", {0, 0, 2}, {2, 1, 2}, true, &car);
    auto& log = front.add<TriggerLog>();
    step(2);
    EXPECT_TRUE(log.calls.empty());
    GameObject& walker = box("walker", {0, 0, 2.5f}, {0.5f, 1, 0.5f});
    step();
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].other, walker.get<Collider>());
}

TEST_F(PhysicsTest, FieldsChangedAtRunTimeTakeEffectAtTheNextStep) {
    GameObject& pad = box("pad", {0, 0, 0}, {2, 2, 2});  // solid at first
    auto& log = pad.add<TriggerLog>();
    GameObject& crate = box("crate", {2, 0, 0}, {0.5f, 0.5f, 0.5f});
    step(2);
    EXPECT_TRUE(log.calls.empty()) << "two solids report nothing";
    auto* zone = pad.get<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {4, 2, 2};  // now reaches x = 2, over the crate
    step();
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].phase, Phase::Enter);
    crate.get<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
    crate.setPosition({2.2f, 0, 0});  // at its old size it would still reach the zone
    step();
    EXPECT_EQ(log.calls.back().phase, Phase::Leave);
    zone->isTrigger = false;
    crate.setPosition({1, 0, 0});
    step();
    EXPECT_EQ(log.calls.size(), 2u) << "solid again: no more reports";
}

// A pair of colliders that stand still keeps its last answer; any change on either side, even
// one that does not touch the collider's own object, must be seen at the next step.
TEST(TriggerZone, AStillPairIsTestedAgainWhenEitherSideChangesInAnyWay) {
    struct Case {
        const char* change;
        std::function<void(GameObject& zone, GameObject& crate, GameObject& crateHolder)> apply;
    };
    const Case cases[] = {
        {"the crate's parent moves", [](GameObject&, GameObject&, GameObject& h) { h.setPosition({0, 0, 0}); }},
        {"the zone grows", [](GameObject& z, GameObject&, GameObject&) { z.get<BoxCollider>()->size = {6.5f, 2, 2}; }},
        {"the crate's centre shifts", [](GameObject&, GameObject& c, GameObject&) { c.get<BoxCollider>()->center = {-2.5f, 0, 0}; }},
        {"the zone's object grows", [](GameObject& z, GameObject&, GameObject&) { z.setLocalScale({3.5f, 1, 1}); }},
        {"the crate changes parent", [](GameObject&, GameObject& c, GameObject&) { c.setParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PhysicsScene s;
        GameObject& zone = s.box("zone", {0, 0, 0}, {2, 2, 2}, true);
        auto& log = zone.add<TriggerLog>();
        GameObject& holder = s.world.create("holder");
        holder.setPosition({2.5f, 0, 0});
        GameObject& crate = s.box("crate", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, false, &holder);  // 3 m out: clear
        s.step(3);
        EXPECT_TRUE(log.calls.empty());
        c.apply(zone, crate, holder);
        s.step();
        ASSERT_EQ(log.calls.size(), 1u);
        EXPECT_EQ(log.calls[0].phase, Phase::Enter);
        s.step(3);  // nothing changes: it stays inside
        EXPECT_EQ(log.count(Phase::Stay), 3);
        EXPECT_EQ(log.count(Phase::Leave), 0);
    }
}

}  // namespace
}  // namespace rs::physics_test
