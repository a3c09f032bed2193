// The world props, traffic and pedestrian templates as the station instances them, in a small
// scene that stands in for the station's player, camera and ground: they load with every link
// they need, the traffic drives both lanes end to end, the pedestrians walk their routes to the
// end, a basketball thrown from the free-throw line can go through the hoop, and the ride plays.
#include "game/world/WorldPropsTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "support/SceneLookups.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/world/Basketbol.h"
#include "game/world/CekCek.h"
#include "game/world/WaypointController.h"
#include "game/world/Yuru.h"

namespace game::test {
namespace {

// The ground box is 0.2 m high with its centre at y -0.1, so its top lies at 0. It spans x from
// -70 to 70, which puts both lane ends at x 68 and -68 on it.
constexpr const char* kScene = R"({"objects": [
  {"id": "world", "name": "World", "children": [
    {"id": "ground", "name": "Ground", "position": [0, -0.1, -5],
     "components": [{"type": "BoxCollider", "size": [140, 0.2, 60]}, {"type": "NavSurface", "size": [140, 0.2, 60]}]},
    {"id": "player", "name": "Player", "tag": "Player", "position": [33.7, 0, 28.5],
     "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}],
     "children": [{"id": "player.camera", "name": "MainCamera", "position": [0, 1.6, 0],
                   "components": [{"type": "Camera", "isMain": true}],
                   "children": [{"id": "player.hold", "name": "Hold", "position": [0.3, -0.35, 0.6]}]}]},
    {"id": "traffic", "name": "Traffic", "prefab": "traffic_cars"},
    {"id": "pedestrians", "name": "Pedestrians", "prefab": "traffic_pedestrians"},
    {"id": "courts", "name": "Courts", "prefab": "props_courts"},
    {"id": "props", "name": "Props", "prefab": "props_small"}
  ]}
]})";

class WorldProps : public ::testing::Test {
protected:
    // Declared before the world, because members are destroyed in reverse order: the world goes
    // first, while the engine it was made with still exists.
    rs::Engine engine;
    std::unique_ptr<rs::World> world;

    WorldProps() {
        // The types are registered before the scene is loaded, since scene text names its
        // components by type.
        registerGameTypes();
        registerWorldPropsTypes();
        // A fixed seed, set before the world is made, so that the random draws taken from it
        // repeat from run to run.
        engine.random.reseed(7);
        engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
        // Log history outlives a single world, so it is emptied here; otherwise the ride test
        // could count messages left by an earlier test.
        rs::log::clearHistory();
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(std::string(ROADSIDE_SOURCE_DIR) + "/assets").loadText(*world, kScene, "fixture.json");
    }
    // Rounds to the nearest whole frame, because a quotient such as 0.1 / 0.02f can fall just
    // short of 5 and truncation would lose a frame.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.02f)); i < n; ++i) world->frame(0.02f);
    }
    rs::GameObject& object(const std::string& id) { return support::byId(*world, id); }
};

TEST_F(WorldProps, LoadWithEveryLinkTheyNeedSet) {
    std::string all;
    // The findings are joined into one string so that a failure prints all of them, not just the
    // first.
    for (const auto& line : rs::lintScene(*world)) all += line + "\n";
    EXPECT_TRUE(all.empty()) << all;
    EXPECT_TRUE(object("courts/basketGate").activeSelf()) << "the courts are bought later";
    EXPECT_TRUE(object("courts/footballGate").activeSelf());
}

// Follows every copy carrying T until it is removed, keeping where it was first and last seen.
template <class T>
struct Tracks {
    // `first` is written once, when the copy is first seen; `last` follows it for as long as `ref`
    // resolves. After removal `last` keeps the position from the last update that still found the
    // copy.
    struct Track {
        rs::ObjectRef ref;
        rs::Vec3 first, last;
        bool gone = false;
    };
    // Keyed by object id. Records are never erased, so a copy that has left can still be judged
    // after the run.
    std::map<std::string, Track> byId;
    void update(rs::World& w) {
        for (T* t : w.findAll<T>()) {
            // try_emplace inserts only when the id is new, so a copy seen again keeps its original
            // `first`.
            auto [it, fresh] = byId.try_emplace(t->object().id());
            if (fresh) {
                it->second.ref = &t->object();
                it->second.first = t->object().position();
            }
        }
        // A second pass over the records is needed because a removed copy no longer turns up in
        // findAll; only its empty reference shows that it has gone.
        for (auto& [id, track] : byId) {
            if (track.gone) continue;
            if (rs::GameObject* o = track.ref.get()) track.last = o->position();
            else track.gone = true;
        }
    }
};

// Distance on the ground plane; height is ignored, so an object whose origin is not at ground
// level still compares correctly with a route end.
float flat(rs::Vec3 a, rs::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(WorldProps, TrafficDrivesBothLanesEndToEndAndLeaves) {
    Tracks<WaypointController> cars;
    // 4500 frames of 0.02 s make 90 s. The cars are sampled in every frame, so `last` is at most
    // one frame older than the removal.
    for (int i = 0; i < 90 * 50; ++i) {
        world->frame(0.02f);
        cars.update(*world);
        ASSERT_LE(world->findAllByTag("Trafik").size(), 12u);
    }
    int east = 0, west = 0;
    for (const auto& [id, car] : cars.byId) {
        SCOPED_TRACE(id);
        // The side a car starts on tells its lane: one first seen near x -68 must be on z -22 and
        // end at x 68, one first seen near x 68 must be on z -18 and end at x -68.
        const bool eastbound = car.first.x < 0;
        EXPECT_LT(flat(car.first, eastbound ? rs::Vec3{-68, 0, -22} : rs::Vec3{68, 0, -18}), 0.5f);
        // A car still on the road when the time is up has only its start checked and does not
        // count as an arrival.
        if (!car.gone) continue;
        EXPECT_LT(flat(car.last, eastbound ? rs::Vec3{68, 0, -22} : rs::Vec3{-68, 0, -18}), 1.0f);
        (eastbound ? east : west) += 1;
    }
    EXPECT_GE(east, 3);
    EXPECT_GE(west, 3);
}

TEST_F(WorldProps, PedestriansWalkThePavementAndTheNorthPathToTheirEnds) {
    Tracks<Yuru> walkers;
    for (int i = 0; i < 240 * 50; ++i) {
        world->frame(0.02f);
        // Sampling every fifth frame, 0.1 s apart, keeps the 240 s run cheaper; the 1 m tolerance
        // below covers the steps walked since the last sample.
        if (i % 5 == 0) walkers.update(*world);
    }
    const rs::Vec3 ends[] = {{66, 0, -14.8f}, {-66, 0, -14.3f}, {66, 0, 38}};
    int arrived[3] = {};
    for (const auto& [id, walker] : walkers.byId) {
        if (!walker.gone) continue;
        SCOPED_TRACE(id);
        // A record does not say which route its walker had, so the end nearest to where it was
        // last seen is taken. Last seen at (65.5, 0, -14.8), it is 0.5 m from end 0 and over 50 m
        // from end 2.
        int nearest = 0;
        for (int e = 1; e < 3; ++e)
            if (flat(walker.last, ends[e]) < flat(walker.last, ends[nearest])) nearest = e;
        EXPECT_LT(flat(walker.last, ends[nearest]), 1.0f);
        ++arrived[nearest];
    }
    for (int e = 0; e < 3; ++e) EXPECT_GE(arrived[e], 2) << "route " << e;
}

TEST_F(WorldProps, ABasketballThrownFromTheFreeThrowLineCanGoThroughTheHoop) {
    rs::GameObject& camera = object("player.camera");
    rs::GameObject& ball = object("courts/basketball");
    auto& basket = *ball.get<Basketbol>();
    rs::AudioSource& hoopSound = *object("courts/hoopZone").get<rs::AudioSource>();
    run(2);
    EXPECT_NEAR(ball.position().y, 0.12f, 0.02f) << "the ball rests on the court";
    bool scored = false;
    // Tries up to 51 pitches, from 20 to 70 degrees in steps of one, and stops at the first score.
    // The ball is not put back between throws: each round picks it up from wherever it lies, holds
    // it for five frames, throws it and follows it for at most 3 s.
    for (float pitch = -20; pitch >= -70 && !scored; pitch -= 1) {
        camera.setLocalRotation(rs::Quat::angleAxis(pitch, {1, 0, 0}));
        basket.BasketbolTopuAl();
        run(0.1f);
        basket.BasketbolTopuFirlat();
        for (int i = 0; i < 150 && !scored; ++i) {
            world->frame(0.02f);
            // The hoop's sound stands for the score: its play count leaves 0 only once it has been
            // played.
            scored = hoopSound.playCount() > 0;
        }
    }
    EXPECT_TRUE(scored);
}

TEST_F(WorldProps, TheRideAppearsAndPlaysItsClip) {
    rs::GameObject& figure = object("props/ride.figure");
    rs::GameObject* rocker = figure.findChild("Rocker");
    ASSERT_NE(rocker, nullptr);
    run(0.5f);
    EXPECT_FALSE(figure.activeSelf());
    object("props/ride").get<CekCek>()->CekCekOynat();
    // 20 frames into the clip, so the rocker should be away from its rest rotation when it is
    // compared with the identity below.
    run(0.4f);
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_NE(rocker->localRotation(), rs::Quat{}) << "the clip moves the rocker";
    EXPECT_EQ(rs::log::historyCount("Animation on"), 0);
    // No frame is run between this call and the check, so the figure has to be hidden by the call
    // itself.
    object("props/ride").get<CekCek>()->CekCekOynatNO();
    EXPECT_FALSE(figure.activeSelf());
}

}  // namespace
}  // namespace game::test
