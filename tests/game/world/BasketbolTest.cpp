// The basketball and the hoop: picking the ball up onto the hold point and throwing it along the
// view (one force push, the up share's angle at every pitch), the prompt while the ball is held,
// contact sounds on solid contacts only, and the hoop's answer to each entry of the tagged ball.
#include "game/world/Basketbol.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleEffect.h"
#include "game/world/BasketbolPota.h"
#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

float elevationDegrees(rs::Vec3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)) * rs::kRadToDeg; }

// A court: floor, the player's camera with its hold point, the court object the thrown ball is
// given to, the ball with its prompt, the throw button and the three sounds.
struct Court {
    PropsWorld w;
    rs::GameObject& camera = w.camera({0, 1.6f, -2}, {0, 0.12f, 0});
    rs::GameObject& hold = w.marker("Hold", {}, &camera);
    rs::GameObject& court = w.marker("Court", {});
    rs::GameObject& throwButton = w.marker("ThrowButton", {});
    Ball ball;
    Basketbol* b = nullptr;

    Court() {
        w.floor();
        w.bake();
        hold.setLocalPosition({0.3f, -0.35f, 0.6f});
        throwButton.setActive(false);
        ball = addBall(w, {0, 0.12f, 0});
        ball.object->setTag(BasketbolPota::kBallTag);
        ball.object->setParent(&court);
        b = &ball.object->add<Basketbol>();
        b->obje = ball.object;
        b->uiCanvas = ball.prompt;
        b->kamera = camera.get<rs::Camera>();
        b->basketRigid = ball.body;
        b->BurayaTP = &hold;
        b->BasketBurayaTP = &court;
        b->TopuFirlatUI = &throwButton;
        b->playerCamera = camera.get<rs::Camera>();
        b->grabSound = ball.sounds[0];
        b->firlatSound = ball.sounds[1];
        b->yerSound = ball.sounds[2];
    }
    void aim(rs::Quat rotation) { camera.setRotation(rotation); }
};

TEST(Basketbol, IsPickedUpOntoTheHoldPointAndThrownFromThereAlongTheView) {
    Court c;
    c.w.steps(10);
    ASSERT_TRUE(c.ball.prompt->activeSelf()) << "the prompt shows while the ball is looked at within reach";

    c.b->BasketbolTopuAl();
    EXPECT_EQ(c.ball.sounds[0]->playCount(), 1);
    EXPECT_TRUE(c.b->genelOk);
    EXPECT_FALSE(c.ball.prompt->activeSelf());
    EXPECT_EQ(c.ball.object->parent(), &c.hold);
    EXPECT_EQ(c.ball.object->localPosition(), rs::Vec3{});
    EXPECT_TRUE(c.ball.body->isKinematic);
    EXPECT_TRUE(c.throwButton.activeSelf());

    // Held: it rides at the hold point, and no prompt shows whatever the camera looks at.
    c.camera.setPosition({4, 1.6f, 4});
    c.w.steps(30);
    EXPECT_LT(rs::distance(c.ball.object->position(), c.hold.position()), 1e-4f);
    c.ball.prompt->setActive(true);
    c.w.steps(1);
    EXPECT_TRUE(c.ball.prompt->activeSelf()) << "the look test is skipped while the ball is held";
    c.ball.prompt->setActive(false);

    const rs::Vec3 before = c.ball.object->position();
    c.b->BasketbolTopuFirlat();
    EXPECT_EQ(c.ball.sounds[1]->playCount(), 1);
    EXPECT_FALSE(c.b->genelOk);
    EXPECT_FALSE(c.throwButton.activeSelf());
    EXPECT_FALSE(c.ball.body->isKinematic);
    EXPECT_EQ(c.ball.object->parent(), &c.court);
    EXPECT_LT(rs::distance(c.ball.object->position(), before), 1e-4f) << "it keeps its place in the world";
    c.w.steps(1);
    EXPECT_GT(c.ball.body->velocity().length(), 10);
}

TEST(Basketbol, AThrowIsOneForcePushOfTheSameStrengthAlongTheViewPlusHalfOfWorldUp) {
    struct Case {
        const char* view;
        float pitch;      // degrees; positive looks down
        float elevation;  // of the throw, degrees
    };
    for (const Case k : {Case{"level", 0, 26.565f}, Case{"straight up", -90, 90}, Case{"straight down", 90, -90},
                         Case{"30 degrees up", -30, 49.107f}}) {
        SCOPED_TRACE(k.view);
        Court c;
        c.w.steps(1);
        c.b->BasketbolTopuAl();
        c.w.steps(1);
        c.aim(rs::Quat::angleAxis(k.pitch, {1, 0, 0}));
        c.ball.body->useGravity = false;  // the push alone
        c.b->BasketbolTopuFirlat();
        c.w.steps(1);
        const rs::Vec3 v = c.ball.body->velocity();
        // 600 N on 1 kg for one 0.02 s step.
        EXPECT_NEAR(v.length(), 12, 0.05f);
        EXPECT_NEAR(elevationDegrees(v), k.elevation, 0.1f);
        c.w.steps(2);  // not yet at the floor, even straight down
        EXPECT_NEAR(c.ball.body->velocity().length(), 12, 0.05f) << "a push, not a lasting force";
    }
}

TEST(Basketbol, PlaysItsContactSoundOnEachNewContactWithASolidColliderOnly) {
    Court c;
    c.camera.setPosition({20, 1.6f, 20});  // out of reach: no prompt business
    // The ball falls from 2 m through a trigger zone onto the floor and comes to rest there.
    c.ball.object->setPosition({0, 2, 0});
    rs::GameObject& zone = c.w.marker("Zone", {0, 1, 0});
    auto& box = zone.add<rs::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 0.5f, 2};
    c.w.run(0.4f);
    EXPECT_EQ(c.ball.sounds[2]->playCount(), 0) << "passing through a zone is no contact";
    c.w.run(2.6f);
    EXPECT_EQ(c.ball.sounds[2]->playCount(), 1) << "landing is one contact; resting on the floor is not a new one";

    // Rolled into a wall: a second contact, which restarts the sound.
    rs::GameObject& wall = c.w.marker("Wall", {2, 0.5f, 0});
    wall.add<rs::BoxCollider>().size = {0.2f, 1, 4};
    c.ball.body->setVelocity({3, 0, 0});
    c.w.run(1);
    EXPECT_EQ(c.ball.sounds[2]->playCount(), 2);
}

// A hoop zone at 3 m and a ball that starts at `startY` moving up at `vy`.
struct HoopShot {
    Court c;
    rs::GameObject& hoop = c.w.marker("Hoop", {0, 3, 0});
    rs::AudioSource* sound = &hoop.add<rs::AudioSource>();
    rs::ParticleEffect* burst = &hoop.add<rs::ParticleEffect>();

    HoopShot() {
        auto& zone = hoop.add<rs::BoxCollider>();
        zone.isTrigger = true;
        zone.size = {0.36f, 0.12f, 0.36f};
        burst->loop = false;
        auto& pota = hoop.add<BasketbolPota>();
        pota.sesKaynagi = sound;
        pota.partikulSistemi = burst;
        c.camera.setPosition({20, 1.6f, 20});
    }
};

TEST(BasketbolPota, AnswersEveryEntryOfTheTaggedBallWhicheverWayItPasses) {
    struct Case {
        const char* shot;
        const char* tag;
        float startY, vy;
        int entries;
    };
    for (const Case k : {Case{"dropped through from above", BasketbolPota::kBallTag, 4, 0, 1},
                         Case{"thrown up through it, falling back through", BasketbolPota::kBallTag, 2, 7, 2},
                         Case{"another ball", "", 4, 0, 0}}) {
        SCOPED_TRACE(k.shot);
        HoopShot s;
        s.c.ball.object->setTag(k.tag);
        s.c.ball.object->setPosition({0, k.startY, 0});
        s.c.ball.body->setVelocity({0, k.vy, 0});
        int played = 0;
        for (int i = 0; i < 150; ++i) {
            s.c.w.steps(1);
            if (s.sound->playCount() > played) {
                played = s.sound->playCount();
                EXPECT_TRUE(s.burst->isPlaying()) << "the burst plays with the sound";
            }
        }
        EXPECT_EQ(played, k.entries);
    }
}

TEST(Basketbol, WithoutItsSceneLinksSkipsEachStepThatNeedsOneAndLogsItOnce) {
    PropsWorld w;
    rs::GameObject& ball = w.marker("Ball", {});
    auto& b = ball.add<Basketbol>();
    w.steps(2);
    for (int i = 0; i < 3; ++i) {
        b.BasketbolTopuAl();
        w.steps(1);
        b.BasketbolTopuFirlat();
        w.steps(1);
    }
    EXPECT_FALSE(b.genelOk);
    EXPECT_EQ(w.lines("Basketbol: basketRigid"), 1);
    EXPECT_EQ(w.lines("Basketbol: BurayaTP"), 1);
    EXPECT_EQ(w.lines("Basketbol: TopuFirlatUI"), 1);
}

}  // namespace
}  // namespace game::test
