// The football: a kick is one force push along the view plus 0.3 of world up, it hides the
// prompt, and the next frame's look test may show it again; genelOk, which only the scene sets,
// holds the look test until a kick clears it.
#include "game/world/Futbol.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

struct Pitch {
    PropsWorld w;
    rs::GameObject& camera = w.camera({0, 1.6f, -2}, {0, 0.11f, 0});
    Ball ball;
    Futbol* f = nullptr;

    Pitch() {
        w.floor();
        w.bake();
        ball = addBall(w, {0, 0.11f, 0}, 0.11f);
        f = &ball.object->add<Futbol>();
        f->top = ball.object;
        f->uiCanvas = ball.prompt;
        f->kamera = camera.get<rs::Camera>();
        f->topRigid = ball.body;
        f->playerCamera = camera.get<rs::Camera>();
        f->topSes = ball.sounds[0];
        f->TopaVurdu = ball.sounds[1];
    }
};

TEST(Futbol, AKickFromALevelViewLeavesAtAboutSeventeenDegreesWithTheKickSound) {
    Pitch p;
    p.w.steps(2);
    ASSERT_TRUE(p.ball.prompt->activeSelf());
    p.camera.setRotation(rs::Quat{});  // level, along +z
    p.ball.body->useGravity = false;
    p.f->SutCek();
    EXPECT_EQ(p.ball.sounds[1]->playCount(), 1);
    EXPECT_FALSE(p.ball.prompt->activeSelf());
    p.w.steps(1);
    const rs::Vec3 v = p.ball.body->velocity();
    EXPECT_NEAR(v.length(), 12, 0.05f);
    EXPECT_NEAR(std::atan2(v.y, v.z) * rs::kRadToDeg, 16.699f, 0.1f);
    EXPECT_NEAR(v.x, 0, 1e-3f);
}

TEST(Futbol, AKickHidesThePromptAndTheNextLookShowsItAgainSoTheBallCanBeKickedAtOnce) {
    Pitch p;
    p.f->sutKuvveti = 0;  // the ball stays where it is looked at
    p.w.steps(2);
    ASSERT_TRUE(p.ball.prompt->activeSelf());
    p.f->SutCek();
    EXPECT_FALSE(p.ball.prompt->activeSelf());
    p.w.steps(1);
    EXPECT_TRUE(p.ball.prompt->activeSelf());
    EXPECT_TRUE(p.f->looking());
}

TEST(Futbol, ASetGenelOkHoldsTheLookTestUntilAKickClearsIt) {
    Pitch p;
    p.f->genelOk = true;
    p.f->sutKuvveti = 0;
    p.w.steps(3);
    EXPECT_FALSE(p.ball.prompt->activeSelf()) << "hidden in the first-frame step, then left alone";
    p.f->SutCek();
    EXPECT_FALSE(p.f->genelOk);
    p.w.steps(1);
    EXPECT_TRUE(p.ball.prompt->activeSelf());
}

TEST(Futbol, LandingOnTheFloorIsOneContact) {
    Pitch p;
    p.camera.setPosition({20, 1.6f, 20});
    p.ball.object->setPosition({0, 1.5f, 0});
    p.w.run(3);
    EXPECT_EQ(p.ball.sounds[0]->playCount(), 1);
}

}  // namespace
}  // namespace game::test
