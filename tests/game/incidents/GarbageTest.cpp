// Garbage: the spawner's pace, limit and free points, the cleanliness slider and its colour, the
// hired cleaner's clearing, picking an item up and throwing it in the bin, and the cleaner's
// patrol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/OffScreenMarker.h"
#include "game/incidents/CopObjeyeBakma.h"
#include "game/incidents/CopSpawn.h"
#include "game/incidents/ObjeyeBakma.h"
#include "game/incidents/Temizlikci.h"
#include "tests/game/incidents/IncidentsFixture.h"
#include "support/Station.h"
#include "support/SceneLookups.h"

namespace game::test {
namespace {

void expectColor(const rs::Color& got, const rs::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// A garbage spawner with `points` spawn points and a plain template (a tagged marker kept
// switched on below a switched-off holder, so its copies come switched on).
struct GarbageScene {
    IncidentsWorld w;
    rs::GameObject& holder = w.shelf();
    rs::GameObject& templ = w.marker("Cop", {0, 0, 0}, &holder);
    rs::Slider& slider = w.world.create("Cleanliness").add<rs::Slider>();
    rs::Image& fill = w.world.create("Fill").add<rs::Image>();
    CopSpawn& spawner = w.world.create("CopSpawner").add<CopSpawn>();

    explicit GarbageScene(int points) {
        templ.setTag("Cop");
        spawner.copPrefab = &templ;
        for (int i = 0; i < points; ++i) spawner.spawnPoints.push_back(&w.marker("P" + std::to_string(i), {float(i), 0, 5}));
        spawner.cleanlinessSlider = &slider;
        spawner.fillImage = &fill;
    }
    int onGround() const { return static_cast<int>(w.world.findAllByTag("Cop").size()); }
    // Runs until the spawner's count exceeds `count`; the time it did.
    float untilCount(int count, float seconds) {
        return w.runUntil([&] { return spawner.count() > count; }, seconds) ? w.now() : -1;
    }
};

TEST(CopSpawn, CopiesAnItemEveryTwoSecondsUntilTheTenthAndNoneAfterItWhateverIsThrownAway) {
    GarbageScene s(12);
    s.w.steps(1);
    const float start = s.w.now() - kStep;  // the first frame's own time counts
    EXPECT_FLOAT_EQ(s.slider.value, 1.0f);
    const float first = s.untilCount(0, 5);
    EXPECT_NEAR(first - start, 2.0f, 0.05f);
    const float tenth = s.untilCount(9, 30);
    EXPECT_NEAR(tenth - start, 20.0f, 10 * kStep + 0.01f);  // a frame late per interval at most
    EXPECT_EQ(s.onGround(), 10);
    EXPECT_EQ(rs::log::historyCount(CopSpawn::kLimitReachedInfo), 1);
    EXPECT_FALSE(s.spawner.enabled());
    EXPECT_FLOAT_EQ(s.slider.value, 0.0f);

    s.spawner.RemoveCop();
    s.w.run(10);
    EXPECT_EQ(s.spawner.count(), 9);
    EXPECT_EQ(s.onGround(), 10);
    // No longer reading the key once disabled: the cleaner cannot clear this load's garbage.
    s.w.store().setInt("Cleaner", 1);
    s.w.run(1);
    EXPECT_EQ(s.onGround(), 10);
}

TEST(CopSpawn, ShowsTheCleanlinessAndItsColourFromTheCount) {
    struct Row {
        int count;
        float value;
        rs::Color fill;
    };
    const Row rows[] = {
        {0, 1, {0.0117647f, 0.7372549f, 0, 0.509804f}},     {1, 0.9f, {0.1105883f, 0.6635294f, 0, 0.5588236f}},
        {5, 0.5f, {0.5058824f, 0.3686275f, 0, 0.754902f}},  {9, 0.1f, {0.9011765f, 0.0737255f, 0, 0.9509804f}},
        {10, 0, {1, 0, 0, 1}},
    };
    GarbageScene s(12);
    s.w.steps(1);
    for (int n = 0; n < 10; ++n) s.spawner.SpawnCop();
    s.spawner.UpdateCleanlinessSlider();
    ASSERT_EQ(s.spawner.count(), 10);
    EXPECT_FALSE(s.spawner.enabled());
    for (int i = 4; i >= 0; --i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.count);
        while (s.spawner.count() > r.count) s.spawner.RemoveCop();
        EXPECT_NEAR(s.slider.value, r.value, 1e-6f);
        expectColor(s.fill.color, r.fill);
    }
    s.spawner.RemoveCop();  // at 0 a throw changes nothing
    EXPECT_EQ(s.spawner.count(), 0);
    EXPECT_FLOAT_EQ(s.slider.value, 1.0f);
}

TEST(CopSpawn, WithFourPointsEveryLaterAttemptWarnsUntilTheCleanerFreesThemAll) {
    GarbageScene s(4);
    ASSERT_GT(s.untilCount(3, 10), 0);
    s.w.run(6.1f);
    EXPECT_EQ(rs::log::historyCount(CopSpawn::kNoFreePointWarning), 3);
    s.spawner.RemoveCop();
    s.w.run(2.1f);
    EXPECT_EQ(rs::log::historyCount(CopSpawn::kNoFreePointWarning), 4);
    EXPECT_EQ(s.spawner.freePoints(), 0u);

    s.w.store().setInt("Cleaner", 1);
    s.w.steps(1);
    EXPECT_EQ(s.spawner.freePoints(), 4u);
    EXPECT_EQ(s.spawner.count(), 0);
}

TEST(CopSpawn, TheHiredCleanerClearsEverythingInTheNextFrameAndFiringHimSpawnsAtOnce) {
    GarbageScene s(12);
    ASSERT_GT(s.untilCount(2, 10), 0);
    s.w.steps(1);  // the removal of copies takes effect at the end of a frame
    s.w.store().setInt("Cleaner", 1);
    s.w.steps(1);
    EXPECT_EQ(s.onGround(), 0);
    EXPECT_EQ(s.spawner.count(), 0);
    EXPECT_FLOAT_EQ(s.slider.value, 1.0f);
    expectColor(s.fill.color, CopSpawn::kStartColor);
    s.w.run(5);
    EXPECT_EQ(s.onGround(), 0);

    s.w.store().setInt("Cleaner", 0);
    s.w.steps(1);
    EXPECT_EQ(s.spawner.count(), 1);
    const float fired = s.w.now();
    EXPECT_NEAR(s.untilCount(1, 5) - fired, 2.0f, 0.05f);

    s.w.store().setInt("Cleaner", 2);  // only exactly 1 stops the garbage
    EXPECT_GT(s.untilCount(2, 5), 0);
}

// The player's camera holding the (hidden) garbage object, a garbage item with its prompt, the
// bin with its prompt, the pick-up sound and the bin's marker.
struct PickUpScene {
    IncidentsWorld w;
    rs::GameObject& eye = w.camera({0, 1.5f, -2}, {0, 6, 10});  // at the sky
    rs::GameObject& held = w.marker("CopTutKarakter", {}, &eye);
    rs::GameObject& sounds = w.marker("Sesler", {});
    rs::AudioSource& take = w.marker("TrashTake", {}, &sounds).add<rs::AudioSource>();
    rs::GameObject& binBody = w.marker("Bin", {1.5f, 0.5f, 0});
    rs::GameObject& binCanvas = w.marker("BinCanvas", {}, &binBody);
    rs::OffScreenMarker& binMarker = binBody.add<rs::OffScreenMarker>();
    CopObjeyeBakma& bin = binBody.add<CopObjeyeBakma>();
    GarbageScene* garbage = nullptr;

    PickUpScene() {
        held.setActive(false);
        binBody.add<rs::BoxCollider>().size = {0.8f, 1, 0.8f};
        binMarker.setEnabled(false);
        bin.obje = &binBody;
        bin.uiCanvas = &binCanvas;
        bin.kamera = eye.get<rs::Camera>();
        bin.cop = &held;
    }
    ObjeyeBakma& item(const std::string& name, rs::Vec3 at, bool tutorial) {
        rs::GameObject& o = w.marker(name, at);
        o.add<rs::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        w.marker(name + "Canvas", {}, &o);
        auto& b = o.add<ObjeyeBakma>();
        b.obje = &o;
        b.uiCanvas = o.findChild(name + "Canvas");
        b.tutorialmi = tutorial;
        b.copKutusu = &binMarker;
        return b;
    }
    void look(rs::Vec3 at) {
        GameWorld::aim(eye, eye.position(), at);
        w.steps(1);
    }
};

TEST(ObjeyeBakma, WhileHoldingGarbageNoItemOffersItsButtonButTheBinDoes) {
    PickUpScene s;
    ObjeyeBakma& a = s.item("ItemA", {0, 0.5f, 0}, false);
    ObjeyeBakma& b = s.item("ItemB", {-1, 0.5f, 0}, false);
    rs::GameObject* canvasA = a.uiCanvas.get();
    rs::GameObject* canvasB = b.uiCanvas.get();
    s.w.steps(1);
    EXPECT_FALSE(canvasA->activeSelf());
    EXPECT_FALSE(s.binCanvas.activeSelf());

    s.look(a.object().position());
    EXPECT_TRUE(canvasA->activeSelf());
    s.look(s.binBody.position());
    EXPECT_FALSE(s.binCanvas.activeSelf());  // empty hands: no throw button

    a.CopuTut();
    s.w.steps(1);
    EXPECT_TRUE(s.held.activeSelf());
    EXPECT_EQ(s.take.playCount(), 1);
    EXPECT_FALSE(s.binMarker.enabled());  // a copied item does not show the way to the bin

    s.look(b.object().position());
    EXPECT_FALSE(canvasB->activeSelf());
    s.look(s.binBody.position());
    EXPECT_TRUE(s.binCanvas.activeSelf());

    s.bin.CopuAt();
    EXPECT_FALSE(s.held.activeSelf());
    s.w.steps(1);
    EXPECT_FALSE(s.binCanvas.activeSelf());
    s.look(b.object().position());
    EXPECT_TRUE(canvasB->activeSelf());
}

TEST(ObjeyeBakma, PickingUpTheTutorialItemShowsTheWayToTheBin) {
    PickUpScene s;
    ObjeyeBakma& tutorial = s.item("Tutorial", {0, 0.5f, 0}, true);
    s.w.steps(1);
    tutorial.CopuTut();
    EXPECT_TRUE(s.binMarker.enabled());
    EXPECT_TRUE(s.held.activeSelf());
}

// A throw at the full count of 10 leaves 9: the slider then reads 0.1 with the colour of 9.
TEST(CopObjeyeBakma, AThrowTakesOneFromTheCountAndWithACountOfZeroOnlyEmptiesTheHands) {
    PickUpScene s;
    GarbageScene g(12);  // its own world: only the count and the slider matter here
    s.bin.script = &g.spawner;
    g.w.steps(1);
    for (int n = 0; n < 10; ++n) g.spawner.SpawnCop();
    s.w.steps(1);

    s.held.setActive(true);
    s.bin.CopuAt();
    EXPECT_EQ(g.spawner.count(), 9);
    EXPECT_NEAR(g.slider.value, 0.1f, 1e-6f);
    expectColor(g.fill.color, {0.9011765f, 0.0737255f, 0, 0.9509804f});

    s.bin.CopuAt();  // empty hands: nothing happens
    EXPECT_EQ(g.spawner.count(), 9);

    while (g.spawner.count() > 0) g.spawner.RemoveCop();
    s.held.setActive(true);
    s.bin.CopuAt();
    EXPECT_FALSE(s.held.activeSelf());
    EXPECT_EQ(g.spawner.count(), 0);
}

TEST(CopSpawn, AThrowDropsThePickedUpItemsEntrySoTheCleanerStillClearsTheRest) {
    GarbageScene s(12);
    s.w.steps(1);
    for (int n = 0; n < 3; ++n) s.spawner.SpawnCop();
    s.spawner.spawned()[1].get()->remove();  // picked up
    s.w.steps(1);
    s.spawner.RemoveCop();
    ASSERT_EQ(s.spawner.spawned().size(), 2u);
    for (const auto& entry : s.spawner.spawned()) EXPECT_TRUE(entry.get());
    s.spawner.RemoveCop();  // a thrown item with no entry (the tutorial one): every entry stays
    EXPECT_EQ(s.spawner.spawned().size(), 2u);
    EXPECT_EQ(s.spawner.count(), 1);
    s.w.store().setInt("Cleaner", 1);
    s.w.steps(2);
    EXPECT_EQ(s.onGround(), 0);
}

TEST(Temizlikci, WalksHisPointsInALoopNotWalkingOnTheWayAndWalkingWhileHeWaits) {
    IncidentsWorld w;
    w.ground({0, 0, 0}, 30, 30);
    w.bake();
    rs::GameObject& a = w.marker("A", {4, 0, 0});
    rs::GameObject& b = w.marker("B", {-4, 0, 0});
    rs::GameObject& body = w.marker("Cleaner", {0, 0, 0});
    auto& agent = body.add<rs::NavAgent>();
    agent.speed = 4;
    auto& anim = body.add<rs::Animator>();
    auto& cleaner = body.add<Temizlikci>();
    cleaner.waypoints = {&a, &b};
    w.steps(1);
    EXPECT_EQ(cleaner.heading(), 0);
    EXPECT_FALSE(anim.getBool("IsWalking"));

    auto arrivedAt = [&](rs::GameObject& p) { return horizontalDistance(body.position(), p.position()) < 0.5f; };
    for (int lap = 0; lap < 3; ++lap) {
        rs::GameObject& p = lap % 2 == 0 ? a : b;
        SCOPED_TRACE(lap);
        ASSERT_TRUE(w.runUntil([&] { return anim.getBool("IsWalking"); }, 10));
        EXPECT_TRUE(arrivedAt(p));
        const float waitFrom = w.now();
        ASSERT_TRUE(w.runUntil([&] { return !anim.getBool("IsWalking"); }, 10));
        EXPECT_NEAR(w.now() - waitFrom, 3.0f, 0.05f);
        EXPECT_EQ(cleaner.heading(), (lap + 1) % 2);
    }
}

// The station's hired cleaner as a player sees him: his legs swing while he moves between his
// points, and he stands with his legs at rest while he waits at one.
TEST(Temizlikci, TheStationsCleanerStridesWhileHeMovesAndStandsStillWhileHeWaits) {
    support::Station station(/*everythingBought=*/true);  // the cleaner hired among the rest
    rs::World& world = station.world();
    rs::GameObject& body = support::byId(world, "staff.cleaner");
    rs::GameObject* leg = body.findPath("LegL");
    ASSERT_NE(leg, nullptr);
    const rs::Vec3 restDown = leg->localRotation().rotate({0, -1, 0});
    auto legSwing = [&] {
        const rs::Vec3 down = leg->localRotation().rotate({0, -1, 0});
        return std::acos(std::clamp(rs::dot(down, restDown), -1.0f, 1.0f)) * rs::kRadToDeg;
    };

    float widestWhileMoving = 0, widestWhileWaiting = 0;
    int movingFrames = 0, waitingFrames = 0;
    float stillFor = 0;
    const float dt = 1.0f / 30;
    for (int i = 0; i < 40 * 30; ++i) {
        station.frame(dt);
        ASSERT_TRUE(body.activeInHierarchy());
        const float speed = body.get<rs::NavAgent>()->currentSpeed();
        stillFor = speed < 0.01f ? stillFor + dt : 0;
        if (speed > 1.0f) {
            ++movingFrames;
            widestWhileMoving = std::max(widestWhileMoving, legSwing());
        } else if (stillFor > 0.5f) {  // the pose has had time to settle
            ++waitingFrames;
            widestWhileWaiting = std::max(widestWhileWaiting, legSwing());
        }
    }
    ASSERT_GT(movingFrames, 150) << "he walks between his points";
    ASSERT_GT(waitingFrames, 60) << "he waits at them";
    EXPECT_GT(widestWhileMoving, 20.0f);  // the full stride swings 25 degrees
    EXPECT_LT(widestWhileWaiting, 1.0f);
}

}  // namespace
}  // namespace game::test
