// The market templates as the station instances them (the building with its door, counter and
// interior, and the customers with their spawner, routes and guide marker), beside stand-ins
// for the player and the heads-up display: every link is set, every button reaches a real
// operation, the door's leaves sit in the wall's opening, and the routes run through the door.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/SceneLookups.h"
#include "engine/core/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"
#include "game/GameTypes.h"
#include "game/market/MarketKapiCollider.h"
#include "game/market/MarketTypes.h"
#include "game/market/MusteriBak.h"
#include "game/market/YayaSpawner1.h"
#include "game/market/YuruMusteri.h"
#include "game/market/YuruMusteriGeri.h"
#include "game/shell/ButtonActions.h"

namespace game::test {
namespace {

// Length on the floor plane: the height is dropped, so path points that differ only in y count as
// the same place.
float horizontal(rs::Vec3 v) { return std::hypot(v.x, v.z); }

// The ground box is 0.2 m thick and centred at y -0.1, so its top lies at 0. In z it runs from -35
// to 25, which carries the navigation surface past the wall's face at z 16 and into the building.
// Objects inside a prefab are looked up through the instance's id, as in "market/door" or
// "customers/in.2".
constexpr const char* kScene = R"({"objects": [
  {"id": "world", "name": "World", "children": [
    {"id": "ground", "name": "Ground", "position": [0, -0.1, -5], "components": [
      {"type": "BoxCollider", "size": [140, 0.2, 60]}, {"type": "NavSurface", "size": [140, 0.2, 60]}]},
    {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -9], "components": [
      {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}], "children": [
      {"id": "player.camera", "name": "MainCamera", "position": [0, 1.6, 0],
       "components": [{"type": "Camera", "isMain": true}]}]},
    {"id": "market", "prefab": "market_building", "position": [0, 2, 20]},
    {"id": "customers", "prefab": "market_customers"}]},
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"id": "hud.money", "name": "MoneyLabel", "components": [{"type": "Label"}, {"type": "Animation"}]},
    {"id": "hud.earnSound", "name": "EarnSound", "components": [{"type": "AudioSource"}]},
    {"id": "hud.earned", "name": "EarnedPopup", "active": false, "components": [{"type": "Animation"}], "children": [
      {"id": "hud.earnedText", "name": "EarnedText", "components": [{"type": "Label"}]}]}]}
]})";

class MarketPrefab : public ::testing::Test {
protected:
    // Declared before the world, which is built from it: members are destroyed in reverse order,
    // so the world goes first.
    rs::Engine engine;
    std::unique_ptr<rs::World> world;

    MarketPrefab() {
        // The scene text names its components by type, so both registrations have to come before
        // loadText.
        registerGameTypes();
        registerMarketTypes();
        engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(engine.assetsDir).loadText(*world, kScene, "market_fixture.json");
    }
    rs::GameObject& byId(const std::string& id) { return support::byId(*world, id); }
    rs::Vec3 at(const std::string& id) { return byId(id).position(); }
    // Inside the door's trigger zone (its box, unrotated, in world space).
    bool inDoorZone(rs::Vec3 p) {
        // Height is ignored and a point exactly on the edge counts as inside.
        rs::GameObject& door = byId("market/door");
        const auto* zone = door.get<rs::BoxCollider>();
        const rs::Vec3 c = zone->worldCenter();
        return std::abs(p.x - c.x) <= zone->size.x / 2 && std::abs(p.z - c.z) <= zone->size.z / 2;
    }
};

// Comparing with an empty list, rather than testing for emptiness, makes a failure print what the
// lint found.
TEST_F(MarketPrefab, LeavesNoRequiredLinkEmpty) { EXPECT_EQ(rs::lintScene(*world), std::vector<std::string>{}); }

TEST_F(MarketPrefab, BindsEveryButtonToAnOperationItsTargetHas) {
    // Counted because both loops would pass without checking anything if the search found no
    // buttons.
    int checked = 0;
    auto check = [&](const rs::Component& from, const rs::ObjectRef& target, const std::string& operation) {
        ++checked;
        support::expectBoundOperation(from, target, operation);
    };
    // The customer templates are switched off, so the search has to take in inactive objects (the
    // true argument).
    for (auto* b : world->findAll<rs::Button>(true)) check(*b, b->target, b->operation);
    for (auto* a : world->findAll<ButtonActions>(true))
        for (std::size_t i = 0; i < a->operations.size(); ++i)
            check(*a, i < a->targets.size() ? a->targets[i] : rs::ObjectRef(), a->operations[i]);
    // Three buttons give 3 checks and two lists of two operations give 4, so 7 per template and 28
    // for the four. Adding a template or a button call changes this figure.
    EXPECT_EQ(checked, 4 * 7);  // per customer template: three buttons, two of which make two calls
}

TEST_F(MarketPrefab, EachCustomerTemplateIsAPoseableWalkerWithItsPromptArmableAndItsWalkOutOff) {
    const auto& spawner = *byId("customers/spawner").get<YayaSpawner1>();
    ASSERT_EQ(spawner.vehiclePrefabs.size(), 4u);
    for (const rs::ObjectRef& t : spawner.vehiclePrefabs) {
        rs::GameObject& c = *t.get();
        SCOPED_TRACE(c.path());
        EXPECT_TRUE(c.isTemplate());
        EXPECT_FALSE(c.activeSelf());
        EXPECT_EQ(c.tag(), "Yaya");
        // A limb may hang directly under the customer or under its Body; either layout passes.
        for (const char* part : {"Body", "LegL", "LegR", "ArmL", "ArmR"})
            EXPECT_TRUE(c.findPath(part) || c.findPath(std::string("Body/") + part)) << part;
        EXPECT_NE(c.get<rs::NavAgent>(), nullptr);
        EXPECT_NE(c.get<rs::Animator>(), nullptr);
        EXPECT_TRUE(c.get<YuruMusteri>()->enabled());
        EXPECT_TRUE(c.get<MusteriBak>()->enabled());  // it tests only while armed
        // Answering a customer switches the walk in off and the walk out on, so a fresh copy has
        // to begin the other way round.
        EXPECT_FALSE(c.get<YuruMusteriGeri>()->enabled());
    }
}

TEST_F(MarketPrefab, TheDoorsLeavesMeetInTheWallOpeningWhenShutAndClearItWhenOpen) {
    // The door's open and shut positions are in the space of the leaves' parent, so they are taken
    // to world space through that parent before being compared with the wall.
    rs::GameObject& frame = *byId("market/door/leaf1").parent();
    auto world = [&](rs::Vec3 local) { return frame.transformPoint(local); };
    using Door = MarketKapiCollider;
    // The first leaf reaches 1.2 m towards +x of its edge, the second towards -x.
    const rs::Vec3 shut1 = world(Door::kDoor1Shut), shut2 = world(Door::kDoor2Shut);
    // Both edges meet near x 0. The leaves then cover about 0 to 1.2 and -1.2 to 0, which stays
    // within the 1.3 m on each side tested below.
    EXPECT_NEAR(shut1.x, 0, 0.05f);
    EXPECT_NEAR(shut2.x, 0, 0.05f);
    EXPECT_LT(shut1.x + 1.2f, 1.3f);
    EXPECT_GT(shut2.x - 1.2f, -1.3f);
    for (const rs::Vec3& p : {shut1, shut2}) {
        EXPECT_NEAR(p.y, 1.3f, 0.01f);          // a 2.6 m leaf standing on the floor
        EXPECT_GT(p.z, 15.8f);                  // just in front of the wall's face at z 16
        EXPECT_LT(p.z, 16.0f);
    }
    // Each leaf has to slide by at least its own width: an edge shut at 0.016 that moves 1.208 m
    // ends at 1.224, just past 1.2.
    EXPECT_GT(world(Door::kDoor1Open).x, 1.2f);
    EXPECT_LT(world(Door::kDoor2Open).x, -1.2f);
}

TEST_F(MarketPrefab, CustomersWalkFromEitherSpawnPointThroughTheDoorToATillOutsideItsZone) {
    auto* nav = world->system<rs::NavWorld>();
    ASSERT_TRUE(nav->hasMesh());
    const rs::Vec3 till = at("customers/in.2");
    // The door stays open while a walker is in its zone, so a customer waiting at a till inside it
    // would hold the door open.
    EXPECT_FALSE(inDoorZone(till));
    for (const char* spawn : {"customers/spawn.west", "customers/spawn.east"}) {
        SCOPED_TRACE(spawn);
        const auto path = nav->findPath(at(spawn), till);
        ASSERT_FALSE(path.empty());
        // A path that is not empty could still stop short, so its last point is compared with the
        // till.
        EXPECT_LT(horizontal(path.back() - till), 0.1f);
    }
    // The entry route goes in through the doorway: from outside the wall to inside it.
    EXPECT_LT(at("customers/in.0").z, 16.0f);
    EXPECT_GT(at("customers/in.1").z, 16.3f);
    // With both points in the zone, the customer is already counted on reaching the outer one,
    // before it has to pass the leaves.
    EXPECT_TRUE(inDoorZone(at("customers/in.0")));
    EXPECT_TRUE(inDoorZone(at("customers/in.1")));
}

TEST_F(MarketPrefab, ExitRoutesLeaveThroughTheDoorAndEndOutsideItsZoneLongAfterThePayment) {
    auto* nav = world->system<rs::NavWorld>();
    for (const char* route : {"customers/outEast.", "customers/outWest."}) {
        SCOPED_TRACE(route);
        rs::Vec3 from = at("customers/in.2");
        float length = 0;
        // Each leg starts where the previous one ended, beginning at the till, so the length
        // covers the whole walk out and from ends as the route's last point.
        for (int i = 0; i < 3; ++i) {
            const rs::Vec3 to = at(route + std::to_string(i));
            const auto path = nav->findPath(from, to);
            ASSERT_FALSE(path.empty()) << i;
            for (std::size_t k = 1; k < path.size(); ++k) length += horizontal(path[k] - path[k - 1]);
            from = to;
        }
        EXPECT_FALSE(inDoorZone(from));
        EXPECT_LT(from.z, 16.0f);
        // The customer is removed at the end of this route, so the walk has to outlast the
        // payment: 3.35 * 3 is 10.05 s, which at 1.8 m/s asks for more than 18.09 m.
        EXPECT_GT(length / 1.8f, 3.35f * 3);  // at walking speed, well past the 3.35 s payment
    }
}

TEST_F(MarketPrefab, TheFirstCustomersGuideMarkerWaitsBehindTheCounterSwitchedOffWithItsObject) {
    rs::GameObject& guide = byId("customers/guide");
    const auto* marker = guide.get<rs::OffScreenMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->enabled());
    EXPECT_FALSE(guide.activeSelf()) << "its ring would show, and could be walked over, before it guides";
    // Inside the building z grows away from the door, so a larger z than the counter's means
    // behind it.
    EXPECT_GT(guide.position().z, byId("market/counter").position().z);
}

}  // namespace
}  // namespace game::test
