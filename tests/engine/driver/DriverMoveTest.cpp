// The driver moves the player as a player moves: walk and look go on his own body through his
// rig, are stopped by what stops him and never stand him inside anything; numbers compare
// exactly when they are whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
#include "engine/input/PlayerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A yard split by a wall (x = 0) whose only opening is shut by a door that navigation does not
// know about. The player starts west of it; the target post stands east of it, and a car-sized
// box stands beside a small target west of the wall.
constexpr const char* kYardScene = R"({"objects": [
  {"id": "ground", "name": "Ground", "position": [0, -0.1, 0],
   "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}, {"type": "NavSurface", "size": [30, 0.2, 30]}]},
  {"id": "wallN", "name": "WallNorth", "position": [0, 1.5, 8.5],
   "components": [{"type": "BoxCollider", "size": [0.4, 3, 13]}, {"type": "NavObstacle", "size": [0.4, 3, 13]}]},
  {"id": "wallS", "name": "WallSouth", "position": [0, 1.5, -8.5],
   "components": [{"type": "BoxCollider", "size": [0.4, 3, 13]}, {"type": "NavObstacle", "size": [0.4, 3, 13]}]},
  {"id": "door", "name": "Door", "position": [0, 1.2, 0], "components": [{"type": "BoxCollider", "size": [0.2, 2.4, 4]}]},
  {"id": "post", "name": "Post", "position": [6, 0, 0], "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [0.3, 2, 0.3]}]},
  {"id": "car", "name": "Car", "position": [-6, 0, 5], "components": [{"type": "BoxCollider", "center": [0, 0.75, 0], "size": [1.8, 1.5, 4.2]}]},
  {"id": "filler", "name": "Filler", "position": [-6.95, 0.95, 4], "components": [{"type": "BoxCollider", "size": [0.3, 0.4, 0.5]}]},
  {"id": "box", "name": "Closet", "position": [-6, 0, -6], "children": [
    {"id": "closetN", "name": "N", "position": [0, 1, 1], "components": [{"type": "BoxCollider", "size": [2.2, 2, 0.2]}]},
    {"id": "closetS", "name": "S", "position": [0, 1, -1], "components": [{"type": "BoxCollider", "size": [2.2, 2, 0.2]}]},
    {"id": "closetE", "name": "E", "position": [1, 1, 0], "components": [{"type": "BoxCollider", "size": [0.2, 2, 2.2]}]},
    {"id": "closetW", "name": "W", "position": [-1, 1, 0], "components": [{"type": "BoxCollider", "size": [0.2, 2, 2.2]}]},
    {"id": "gem", "name": "Gem", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]}
  ]},
  {"id": "player", "name": "Player", "tag": "Player", "position": [-6, 0, 0],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
                  {"type": "PlayerRig", "moveSpeed": 4}],
   "children": [{"id": "eye", "name": "Eye", "position": [0, 1.6, 0], "components": [{"type": "Camera", "isMain": true}]}]}
]})";

class DriverMoves : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::registerTestTypes();
        assets.write("scenes/yard.json", kYardScene);
        host.start();
    }
    // Runs one script line; returns its result line.
    std::string run(const std::string& line) {
        std::ostringstream out;
        Driver driver(host, kFrame, out);
        driver.run(line + "\n");
        return out.str().substr(0, out.str().find('\n'));
    }
    GameObject& player() { return *host.world().findByTag("Player"); }
    Vec3 feet() { return player().position(); }
    // The first solid the player's capsule overlaps where it stands (its own left out).
    Collider* overlapped() {
        auto* c = player().get<CapsuleCollider>();
        return host.world().system<PhysicsWorld>()->solidOverlap(c->worldCenter() + Vec3{0, 0.02f, 0}, c->radius - 0.01f,
                                                                   c->height - 0.04f, &player());
    }

    Engine engine;
    fixture::TempAssets assets;
    GameHost host{engine, assets.dir().string(), "scenes/yard.json"};
};

TEST_F(DriverMoves, WalkIsStoppedByAShutDoorAndNamesItThenWalksThroughOnceItIsOpen) {
    const std::string blocked = run("walk Post");
    EXPECT_NE(blocked.find("FAIL"), std::string::npos) << blocked;
    EXPECT_NE(blocked.find("stopped by Door"), std::string::npos) << blocked;
    EXPECT_LT(feet().x, 0) << "the body stays on its side of the door";
    EXPECT_GT(feet().x, -1.0f) << "it walked up to the door";
    EXPECT_EQ(overlapped(), nullptr);

    host.world().findByPath("Door")->setActive(false);
    const float before = engine.time.time;
    const Vec3 from = feet();
    const std::string open = run("walk Post");
    EXPECT_NE(open.find("ok"), std::string::npos) << open;
    EXPECT_LT(distance(feet(), {6, 0, 0}), 0.8f) << "beside the post";
    const float walked = distance(from, feet());
    EXPECT_GE(engine.time.time - before, walked / 4.0f - 0.05f) << "at the rig's walking speed, frame by frame, not a jump";
    EXPECT_EQ(overlapped(), nullptr);
}

TEST_F(DriverMoves, WalkSaysWhenItSettlesBeyondTheNearestSpotAndWhatCutThatOneOff) {
    // The gem's closet has room inside but no way in: he stands outside it, and the line says so.
    const std::string line = run("walk Closet/Gem");
    EXPECT_NE(line.find("ok"), std::string::npos) << line;
    EXPECT_NE(line.find("beyond the nearest spot, whose way Closet/"), std::string::npos) << line;
    EXPECT_GT(distance(feet(), {-6, 0, -6}), 1.1f) << "outside the closet";
    EXPECT_EQ(overlapped(), nullptr);
    // Beside the post nothing stands in the way, and nothing is added.
    host.world().findByPath("Door")->setActive(false);
    const std::string clear = run("walk Post");
    EXPECT_EQ(clear.find("beyond"), std::string::npos) << clear;
}

TEST_F(DriverMoves, WalkAndLookMoveOnlyThroughTheRigSoASwitchedOffRigStaysPut) {
    player().get<PlayerRig>()->setEnabled(false);
    for (const char* line : {"walk Car", "look Post 2"}) {
        SCOPED_TRACE(line);
        const std::string r = run(line);
        EXPECT_NE(r.find("rig is switched off"), std::string::npos) << r;
        EXPECT_LT(distance(feet(), {-6, 0, 0}), 1e-4f);
    }
}

TEST_F(DriverMoves, LookStandsWhereTheWholeBodyFitsAndAimsTheCameraAtTheTarget) {
    // The filler sticks out of the car's flank: only a spot a little off the car sees it.
    const std::string r = run("look Filler 2");
    ASSERT_NE(r.find("ok"), std::string::npos) << r;
    EXPECT_EQ(overlapped(), nullptr) << "the 0.35 m body is in nothing";
    Camera* cam = player().getInChildren<Camera>();
    const Vec3 eye = cam->object().position();
    EXPECT_LE(distance(eye, host.world().findByPath("Filler")->position()), 2.0f);
    auto hit = host.world().system<PhysicsWorld>()->raycast(eye, cam->object().forward(), 2.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->path(), "Filler") << "the camera's own ray meets the target";

    // Turning in place: the feet stay, the camera now faces the post.
    const Vec3 stood = feet();
    EXPECT_NE(run("turn Post").find("ok"), std::string::npos);
    EXPECT_LT(distance(feet(), stood), 1e-5f);
    // A tall post is looked at straight ahead, at eye height.
    const Vec3 toPost = (Vec3{6, cam->object().position().y, 0} - cam->object().position()).normalized();
    EXPECT_GT(dot(cam->object().forward(), toPost), 0.999f);
}

TEST_F(DriverMoves, LookFailsNamingWhatHidesATargetNoReachableSpotSees) {
    const std::string r = run("look Closet/Gem 2");
    EXPECT_NE(r.find("FAIL"), std::string::npos) << r;
    // The closet's inside is walkable ground, so he tries it and is stopped by its wall.
    EXPECT_NE(r.find("by Closet/"), std::string::npos) << r;
    EXPECT_EQ(overlapped(), nullptr);
}

TEST_F(DriverMoves, WholeNumbersCompareExactlyAndFloatsWithinATenThousandth) {
    struct Case {
        const char* line;
        bool passes;
    };
    const Case cases[] = {
        {"key-expect Money 10000001", true},
        {"key-expect Money 10000000", false},
        {"key-expect Money 10000000..10000001", true},
        {"key-expect Money 10000002..10000009", false},
        {"key-expect Speed 0.25", true},
        {"key-expect Speed 0.25008", true},
        {"key-expect Speed 0.2502", false},
        {"key-expect Speed 0.1..0.2", false},
        {"field-expect Player>PlayerRig.moveSpeed 4.00009", true},
        {"field-expect Player>PlayerRig.moveSpeed 4.001", false},
    };
    std::ostringstream sink;
    Driver setup(host, kFrame, sink);
    ASSERT_EQ(setup.run("key-set Money int 10000001\nkey-set Speed float 0.25\n"), 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        EXPECT_EQ(run(k.line).rfind("ok", 0) == 0, k.passes) << run(k.line);
    }
}

}  // namespace
}  // namespace rs
