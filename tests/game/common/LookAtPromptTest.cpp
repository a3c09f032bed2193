// The look-at prompt, through the pump's take-nozzle prompt (PompayaBak): the range test first,
// then one ray from the camera along its forward axis, as long as the reach.
#include "game/common/LookAtPrompt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/forecourt/ForecourtFixture.h"

namespace game::test {
namespace {

using Outcome = LookAtPrompt::Outcome;

// A pump at the origin (a 0.7 x 1.7 x 0.9 box centred 0.95 up) whose prompt is switched on, a
// second box off to its side, a far box and the main camera at the pump's centre height.
struct PromptScene {
    GameWorld w;
    Pump pump = addPump(w, {0, 0, 0});
    rs::Vec3 centre = pump.body->position();
    rs::GameObject& side = w.marker("Side", centre + rs::Vec3{1.5f, 0, 0});
    rs::GameObject& far = w.marker("Far", centre + rs::Vec3{-8, 0, -2});
    rs::GameObject& eye = w.camera(centre + rs::Vec3{0, 0, -2}, centre);

    PromptScene() {
        side.add<rs::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        far.add<rs::BoxCollider>().size = {2, 2, 2};
        pump.prompt->setEnabled(true);
        w.steps(1);  // first-frame step and colliders placed
    }
    // Puts the camera at `from` looking towards `at`, then runs one frame.
    void lookFrom(rs::Vec3 from, rs::Vec3 at) {
        GameWorld::aim(eye, from, at);
        w.steps(1);
    }
    bool shown() const { return pump.canvas->activeSelf(); }
    Outcome outcome() const { return LookAtPrompt::test(&eye, pump.body, pump.prompt->etkilesimMesafesi); }
};

TEST(LookAtPrompt, CastsTheRayAtExactlyTheReachAndHidesTheTargetAHairFartherWithoutOne) {
    PromptScene s;
    ASSERT_EQ(s.pump.prompt->etkilesimMesafesi, 3.0f);
    const rs::Vec3 atReach = s.centre + rs::Vec3{0, 0, -3};
    ASSERT_EQ(rs::distance(atReach, s.centre), 3.0f);
    s.lookFrom(atReach, s.centre);
    EXPECT_EQ(s.outcome(), Outcome::HitTarget);
    EXPECT_TRUE(s.shown());

    // The ray would still reach the pump's front face (2.55 m away), so only the range test can
    // hide the prompt here.
    const rs::Vec3 aHairFarther = s.centre + rs::Vec3{0, 0, -std::nextafter(3.0f, 4.0f)};
    ASSERT_GT(rs::distance(aHairFarther, s.centre), 3.0f);
    s.lookFrom(aHairFarther, s.centre);
    EXPECT_EQ(s.outcome(), Outcome::OutOfReach);
    EXPECT_FALSE(s.shown());
}

TEST(LookAtPrompt, KeepsItsStateWhenTheRayHitsNothingAndHidesOnAnythingElseWithinReach) {
    PromptScene s;
    const rs::Vec3 from = s.centre + rs::Vec3{0, 0, -2};
    struct Look {
        const char* what;
        rs::Vec3 at;
        Outcome outcome;
        bool shown;
    };
    const Look looks[] = {
        {"at the pump", s.centre, Outcome::HitTarget, true},
        {"past it into the sky", from + rs::Vec3{0, 5, 1}, Outcome::NothingHit, true},
        {"at a box beyond reach", s.far.position(), Outcome::NothingHit, true},
        {"at the box beside it", s.side.position(), Outcome::HitOther, false},
        {"past it into the sky again", from + rs::Vec3{0, 5, 1}, Outcome::NothingHit, false},
        {"back at the pump", s.centre, Outcome::HitTarget, true},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.what);
        s.lookFrom(from, l.at);
        EXPECT_EQ(s.outcome(), l.outcome);
        EXPECT_EQ(s.shown(), l.shown);
    }
}

TEST(LookAtPrompt, StaysHiddenWithoutACameraOrATarget) {
    for (const bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "no target" : "no camera");
        GameWorld w;
        Pump pump = addPump(w, {0, 0, 0});
        const rs::Vec3 centre = pump.body->position();
        if (withCamera) {
            w.camera(centre + rs::Vec3{0, 0, -2}, centre);
            pump.prompt->obje = rs::ObjectRef();
        }
        ASSERT_TRUE(pump.canvas->activeSelf());
        pump.prompt->setEnabled(true);
        w.steps(10);
        EXPECT_FALSE(pump.canvas->activeSelf());
        EXPECT_FALSE(pump.prompt->PompaOK);
    }
}

TEST(LookAtPrompt, TheSuppressFlagFreezesThePromptInItsLastState) {
    PromptScene s;
    s.lookFrom(s.centre + rs::Vec3{0, 0, -2}, s.centre);
    ASSERT_TRUE(s.shown());
    s.pump.prompt->PompaOK = true;
    s.lookFrom(s.centre + rs::Vec3{0, 0, -10}, s.centre);
    EXPECT_TRUE(s.shown());
    s.pump.prompt->PompaOK = false;
    s.w.steps(1);
    EXPECT_FALSE(s.shown());
}

}  // namespace
}  // namespace game::test
