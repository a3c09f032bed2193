// The animated object's two buttons: show and play the clip "CekCek", hide and stop it; a stop
// by name leaves another clip of the same component playing.
#include "game/world/CekCek.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

// Each test builds a fresh world with an animated figure and, on a separate object, the component
// that drives it through two raw pointers. The presses are direct method calls, and the results
// are read from the figure's active flag and its animation's state. Members initialise in
// declaration order, so the world must stay first.
struct Ride {
    PropsWorld w;
    rs::GameObject& figure = w.marker("Figure", {});
    rs::Animation& anim = figure.add<rs::Animation>();
    CekCek& c = w.marker("Ride", {}).add<CekCek>();
    Ride() {
        // Hidden beforehand, so the first press has to switch the figure on itself.
        figure.setActive(false);
        c.CekCekGame = &figure;
        c.CekCekAnim = &anim;
    }
};

TEST(CekCek, OneButtonShowsAndPlaysTheObjectAndTheOtherHidesAndStopsIt) {
    Ride r;
    r.w.steps(1);
    r.c.CekCekOynat();
    EXPECT_TRUE(r.figure.activeSelf());
    EXPECT_TRUE(r.anim.isPlaying());
    EXPECT_EQ(r.anim.currentClip(), CekCek::kClip);
    r.w.steps(5);
    r.c.CekCekOynatNO();
    EXPECT_FALSE(r.figure.activeSelf());
    EXPECT_FALSE(r.anim.isPlaying());
    r.c.CekCekOynat();
    EXPECT_TRUE(r.figure.activeSelf());
    EXPECT_TRUE(r.anim.isPlaying());
    EXPECT_EQ(r.anim.playCount(), 2);
}

TEST(CekCek, HidingStopsOnlyTheClipCekCek) {
    Ride r;
    r.figure.setActive(true);
    r.anim.play("Wave");
    r.c.CekCekOynatNO();
    EXPECT_FALSE(r.figure.activeSelf());
    EXPECT_TRUE(r.anim.isPlaying());
    EXPECT_EQ(r.anim.currentClip(), "Wave");
}

TEST(CekCek, WithoutItsLinksDoesNothingAndLogsEachOnce) {
    PropsWorld w;
    CekCek& c = w.marker("Ride", {}).add<CekCek>();
    // Six calls meet the missing links, yet each link may add just one line to the log.
    for (int i = 0; i < 3; ++i) {
        c.CekCekOynat();
        c.CekCekOynatNO();
    }
    EXPECT_EQ(w.lines("CekCek: CekCekGame"), 1);
    EXPECT_EQ(w.lines("CekCek: CekCekAnim"), 1);
}

}  // namespace
}  // namespace game::test
