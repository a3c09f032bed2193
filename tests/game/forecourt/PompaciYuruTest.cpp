// The pump attendant: its errand to the pump and back, how it stands and turns near its post,
// and the fuel car that, with its attendant key set, is hung up and paid without the player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/ui/Widgets.h"
#include "game/common/MoneyLabels.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/PompaciYuru.h"
#include "game/forecourt/PompayiCek.h"
#include "tests/game/forecourt/ForecourtFixture.h"

namespace game::test {
namespace {

struct Attendant {
    rs::GameObject* body = nullptr;
    PompaciYuru* yuru = nullptr;
    rs::NavAgent* agent = nullptr;
    rs::Animator* animator = nullptr;

    bool walking() const { return animator->getBool("IsWalking"); }
};

// An attendant standing at `at`, facing +z.
Attendant addAttendant(GameWorld& w, rs::Vec3 at, rs::GameObject* post, rs::GameObject* spot, rs::GameObject* face) {
    Attendant a;
    a.body = &w.marker("Attendant", at);
    a.agent = &a.body->add<rs::NavAgent>();
    a.agent->speed = 2;
    a.agent->radius = 0.3f;
    a.animator = &a.body->add<rs::Animator>();
    a.yuru = &a.body->add<PompaciYuru>();
    a.yuru->defaultPosition = post;
    a.yuru->target = spot;
    a.yuru->lookAtTarget = face;
    return a;
}

float yawOf(rs::Quat q) {
    const rs::Vec3 f = q.rotate({0, 0, 1});
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}
float yawOf(const rs::GameObject* o) { return yawOf(o->rotation()); }

TEST(PompaciYuru, WalksToThePumpWaitsThereFacingItsLookTargetThenWalksBackToItsPost) {
    GameWorld w;
    w.ground({0, 0, 0}, 30, 30);
    w.bake();
    rs::GameObject& post = w.marker("Post", {0, 0, 0});
    rs::GameObject& spot = w.marker("Spot", {8, 0, 0});
    rs::GameObject& face = w.marker("Face", {8, 1, 5});  // due north of the spot
    Attendant a = addAttendant(w, post.position(), &post, &spot, &face);
    w.steps(2);
    EXPECT_FALSE(a.walking());
    EXPECT_FALSE(a.yuru->shouldMove);

    a.yuru->shouldMove = true;
    w.steps(1);
    EXPECT_TRUE(a.walking());
    ASSERT_TRUE(w.runUntil([&] { return rs::distance(a.body->position(), spot.position()) < 1; }, 10));
    w.steps(1);
    EXPECT_FALSE(a.walking());
    const float reachedAt = w.now();
    w.run(1);
    // Sent out again while already out: nothing changes.
    const float waitedSoFar = a.yuru->waited();
    a.yuru->shouldMove = true;
    w.steps(1);
    EXPECT_NEAR(a.yuru->waited(), waitedSoFar + kStep, 1e-4f);

    ASSERT_TRUE(w.runUntil([&] { return !a.yuru->shouldMove; }, 6));
    EXPECT_NEAR(w.now() - reachedAt, 5.0f, 3 * kStep);  // five seconds at the pump
    EXPECT_EQ(a.yuru->waited(), 0.0f);
    EXPECT_NEAR(yawOf(a.body), 0.0f, 2.0f);  // turned to face north while it waited
    w.steps(1);
    EXPECT_TRUE(a.walking());
    ASSERT_TRUE(w.runUntil([&] { return a.yuru->IsAtDefaultPosition(); }, 10));
    w.steps(1);
    EXPECT_FALSE(a.walking());
    w.run(3);
    EXPECT_LT(rs::distance(a.body->position(), post.position()), 1.0f);
    EXPECT_FALSE(a.walking());
}

TEST(PompaciYuru, WithinOneOfItsPostItStandsTurningTowardThePostAndFromOneOnItWalksThere) {
    struct Case {
        float away;  // metres east of the post
        bool walks;
    };
    const Case cases[] = {{0.99f, false}, {1.0f, true}, {4.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        GameWorld w;
        w.ground({0, 0, 0}, 20, 20);
        w.bake();
        rs::GameObject& post = w.marker("Post", {0, 0, 0});
        Attendant a = addAttendant(w, {c.away, 0, 0}, &post, nullptr, nullptr);
        w.steps(1);  // first frame, then the first frame step
        EXPECT_EQ(a.walking(), c.walks);
        EXPECT_EQ(a.agent->hasDestination(), c.walks);
        if (!c.walks) {
            // One frame's turn toward the post (due west): frame time x 5 of the way.
            const rs::Quat expected = rs::Quat::slerp(rs::Quat{}, rs::Quat::lookRotation({-1, 0, 0}), kStep * 5);
            EXPECT_NEAR(yawOf(a.body), yawOf(expected), 1e-3f);
            EXPECT_LT(yawOf(a.body), -1.0f);
            w.run(3);
            EXPECT_NEAR(yawOf(a.body), -90.0f, 1.0f);
            EXPECT_FALSE(a.walking());
        }
    }
}

TEST(PompaciYuru, SentOutWithoutATargetItWarnsOnceAndStaysPut) {
    GameWorld w;
    w.ground({0, 0, 0}, 20, 20);
    w.bake();
    rs::GameObject& post = w.marker("Post", {3, 0, 0});
    Attendant a = addAttendant(w, {0, 0, 0}, &post, nullptr, nullptr);
    a.yuru->shouldMove = true;
    w.run(3);
    EXPECT_EQ(rs::log::historyCount("PompaciYuru: target is not set"), 1);
    EXPECT_TRUE(a.yuru->shouldMove);
    EXPECT_EQ(a.yuru->waited(), 0.0f);
    EXPECT_FALSE(a.agent->hasDestination());
    EXPECT_LT(horizontalDistance(a.body->position(), {0, 0, 0}), 1e-3f);
}

// A pump with its attendant and a car coming to it whose hang-up prompt is wired as the car
// template wires it, and a spawner that is waiting for the car to leave.
struct AttendedPump {
    GameWorld w;
    Pump pump;
    Attendant attendant;
    Car car;
    rs::GameObject* hangUp = nullptr;
    PompayiCek* cek = nullptr;
    rs::Label* money = nullptr;
    BenzinSpawner* spawner = nullptr;
    rs::GameObject* stop = nullptr;

    explicit AttendedPump(bool withAttendant) {
        w.engine.store->setInt("EmployeePompaci", 1);
        w.ground({0, 0, 0}, 40, 40);
        w.bake();
        pump = addPump(w, {0, 0, 0});
        rs::GameObject& post = w.marker("Post", {-3, 0, -4});
        rs::GameObject& spot = w.marker("Spot", {1, 0, -3});
        rs::GameObject& filler = w.marker("FillerMark", {1.5f, 1, -1.3f});
        if (withAttendant) attendant = addAttendant(w, post.position(), &post, &spot, &filler);
        stop = &w.marker("Stop", {2.4f, 0, 0});
        rs::GameObject& exit0 = w.marker("Exit0", {2.4f, 0, 12});
        rs::GameObject& exit1 = w.marker("Exit1", {14, 0, 12});
        money = &w.marker("Money", {}).add<rs::Label>();
        spawner = &w.world.create("Spawner").add<BenzinSpawner>();
        spawner->canSpawn = false;  // as after copying this car

        car = addCar(w, {2.4f, 0, -15}, {stop}, pump.prompt, {}, "FuelCar");
        car.arriving->PompaciSayi = 1;
        if (withAttendant) car.arriving->scriptPompaci = attendant.yuru;
        car.leaving->waypoints = {&exit0, &exit1};
        car.leaving->script2 = spawner;
        hangUp = &w.marker("HangUpPrompt", car.body->position(), car.body);
        hangUp->setActive(false);
        cek = &hangUp->add<PompayiCek>();
        cek->obje = hangUp;
        cek->ArabaSesi = car.engineSound;
        cek->DurumTexti = car.status->get<rs::Text3D>();
        cek->script = car.leaving;
        cek->objectToTeleport = pump.nozzle;
        cek->targetObject = pump.holster;
        cek->BurayaTeleport = pump.holster;
        cek->paraText = money;
        cek->pompaBakBoxCollider = pump.body->get<rs::BoxCollider>();
        car.arriving->PompayiCekGameobject = hangUp;
        car.arriving->PompayiCekScript = cek;
    }
    int balance() const { return w.engine.store->getInt(kMoneyKey, 0); }
};

TEST(BenzinligeGelenAraba, WithItsAttendantKeySetTheCarIsHungUpAndPaidTenSecondsAfterArrivingWithoutThePlayer) {
    AttendedPump p(true);
    ASSERT_TRUE(p.w.runUntil([&] { return p.car.arriving->attendantSent(); }, 15));
    const float arrivedAt = p.w.now();
    EXPECT_LT(horizontalDistance(p.car.body->position(), p.stop->position()), 0.5f);
    EXPECT_TRUE(p.attendant.yuru->shouldMove);
    // The car waits unstopped with its engine on; no status text, no nozzle prompt.
    bool attendantReachedPump = false;
    while (p.w.now() < arrivedAt + 10 - 0.1f) {
        p.w.steps(1);
        attendantReachedPump |= rs::distance(p.attendant.body->position(), p.attendant.yuru->target->position()) < 1;
        ASSERT_EQ(p.balance(), 0);
    }
    EXPECT_TRUE(attendantReachedPump);
    EXPECT_FALSE(p.car.agent->isStopped());
    EXPECT_TRUE(p.car.engineSound->enabled());
    EXPECT_FALSE(p.car.status->activeSelf());
    EXPECT_FALSE(p.pump.prompt->enabled());
    EXPECT_FALSE(p.hangUp->activeSelf());
    EXPECT_EQ(p.pump.nozzle->parent(), p.pump.holster);

    ASSERT_TRUE(p.w.runUntil([&] { return p.balance() > 0; }, 0.2f));
    EXPECT_NEAR(p.w.now() - arrivedAt, 10.0f, 2 * kStep);
    EXPECT_GE(p.balance(), 50);
    EXPECT_LE(p.balance(), 150);
    EXPECT_EQ(p.money->text, formatMoney(p.balance()));
    EXPECT_TRUE(p.hangUp->activeSelf());
    EXPECT_TRUE(p.cek->PompaOK);
    EXPECT_EQ(p.pump.nozzle->parent(), p.pump.holster);

    // A second later the car leaves and frees the pump.
    p.w.run(1.05f);
    EXPECT_TRUE(p.car.leaving->enabled());
    EXPECT_TRUE(p.spawner->canSpawn);
    rs::ObjectRef car = p.car.body;
    ASSERT_TRUE(p.w.runUntil([&] { return !car; }, 20));
    const int paid = p.balance();
    // The attendant finishes its own errand and is back at its post.
    ASSERT_TRUE(p.w.runUntil([&] { return !p.attendant.yuru->shouldMove && p.attendant.yuru->IsAtDefaultPosition(); }, 20));
    EXPECT_EQ(p.balance(), paid);
}

TEST(BenzinligeGelenAraba, OnTheAttendantPathWithoutAnAttendantItWarnsOnceAndIsStillPaid) {
    AttendedPump p(false);
    ASSERT_TRUE(p.w.runUntil([&] { return p.car.arriving->attendantSent(); }, 15));
    p.w.run(10.1f);
    EXPECT_EQ(rs::log::historyCount("scriptPompaci is not set"), 1);
    EXPECT_GE(p.balance(), 50);
    EXPECT_LE(p.balance(), 150);
}

}  // namespace
}  // namespace game::test
