// The start menu on the real menu template: the loading overlay at every load, the Play
// sequence with and without the naming tutorial, the far clip, the chat link, the spinning icon.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/shell/Garage.h"
#include "game/shell/LoadingScreen.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::shell_test {
namespace {

// Follows the start menu of the full scene through time: the overlay at load, the Play sequence,
// the camera's far clip, the chat button and the loading icon. Each test calls load(), advances
// with run() and checks shortly before and after a switch is due. shown() asks about the whole
// hierarchy, so an object under a hidden parent counts as hidden. garage() and farClip() look
// their component up on each call, so they stay usable in a test that loads the scene more than
// once.
class GarageTest : public ShellWorld {
protected:
    Garage& garage() { return the<Garage>(); }
    bool shown(const char* id) { return byId(id).activeInHierarchy(); }
    float farClip() { return component<rs::Camera>("player.camera").farClip; }
};

TEST_F(GarageTest, EveryLoadOpensOnTheMenuBehindTheOverlayForSevenSecondsThenFades) {
    load();
    frame();
    EXPECT_TRUE(shown("menu/startMenu"));
    EXPECT_TRUE(shown("menu/loading"));
    EXPECT_FALSE(shown("world"));
    EXPECT_FALSE(shown("hud"));
    rs::Animation& fade = component<rs::Animation>("menu/blackScreen");
    // The overlay is checked just short of seven seconds and again 0.2 s later, so a switch that
    // comes early or late by more than about a tenth of a second fails.
    run(6.9f);
    EXPECT_TRUE(shown("menu/loading"));
    EXPECT_EQ(fade.playCount(), 0);
    run(0.2f);
    EXPECT_FALSE(shown("menu/loading"));
    EXPECT_TRUE(shown("menu/startMenu"));
    EXPECT_EQ(fade.playCount(), 1);
    EXPECT_EQ(fade.currentClip(), "black_fade_out");
}

TEST_F(GarageTest, PlayShowsTheWorldAtOnceAndAfterFifteenSecondsOnlyTheGameAndTheTutorial) {
    struct Case {
        int tutorialFirst;
        bool tutorial;
        float farClip;
    };
    // With TutorialFirst at 0 the sequence ends with the tutorial open and a far clip of 1; with 1
    // stored there is no tutorial and the view reaches 500.
    const Case cases[] = {{0, true, 1}, {1, false, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialFirst);
        store->setInt("TutorialFirst", c.tutorialFirst);
        load();
        // Waits out the seven-second overlay first, so the Play sequence is timed alone; the next
        // test covers the two running together.
        run(7.5f);
        garage().PlayBas();
        EXPECT_TRUE(shown("world"));
        EXPECT_TRUE(shown("menu/loading"));
        // At 14.9 s the menu must still be up, and 0.2 s later, at 15.1 s, it must be gone.
        run(14.9f);
        EXPECT_TRUE(shown("menu/startMenu"));
        EXPECT_FALSE(shown("hud"));
        run(0.2f);
        EXPECT_FALSE(shown("menu/startMenu"));
        EXPECT_FALSE(shown("menu/loading")) << "the overlay goes with the menu it lives under";
        EXPECT_TRUE(shown("hud"));
        EXPECT_TRUE(shown("world"));
        EXPECT_EQ(shown("menu/tutorial"), c.tutorial);
        EXPECT_FLOAT_EQ(farClip(), c.farClip);
    }
}

TEST_F(GarageTest, PlayWithinTheFirstSevenSecondsRunsBesideTheLoadingSequence) {
    load();
    run(2);
    // Play starts at 2 s and so ends at about 17 s. The checks come at 7.5 s, after the loading
    // sequence has ended, and at 17.5 s, after Play has.
    garage().PlayBas();
    run(5.5f);  // the loading sequence switches the overlay off at its 7 s mark
    EXPECT_FALSE(shown("menu/loading"));
    EXPECT_TRUE(shown("world"));
    run(10);
    EXPECT_FALSE(shown("menu/startMenu"));
    EXPECT_TRUE(shown("hud"));
}

TEST_F(GarageTest, KameraFarIncreaseRestoresTheFullView) {
    load();
    // Sets by hand the short clip that Play leaves during the tutorial, so the call below is the
    // only thing that can bring back 500.
    component<rs::Camera>("player.camera").farClip = 1;
    garage().KameraFarIncrease();
    EXPECT_FLOAT_EQ(farClip(), 500);
}

TEST_F(GarageTest, TheChatButtonOpensTheInvitationFromTheSettingsFile) {
    load();
    rs::Button* chat = byId("menu/chatButton").get<rs::Button>();
    ASSERT_NE(chat, nullptr);
    // Pressing the button itself, not a method of the class, also tests the binding stored in the
    // menu template.
    EXPECT_TRUE(chat->invoke());
    ASSERT_EQ(engine.platform->openedUrls().size(), 1u);
    EXPECT_EQ(engine.platform->openedUrls()[0], "https://discord.gg/roadside");
}

TEST_F(GarageTest, TheLoadingIconSpinsByItsSpeedAndStandsStillWhilePaused) {
    load();
    LoadingScreen& spinner = the<LoadingScreen>();
    rs::GameObject& icon = *spinner.loadingIcon.get();
    // 90 degrees a second for half a second is 45 degrees.
    spinner.rotationSpeed = 90;
    run(0.5f, 0.02f);
    EXPECT_NEAR(icon.localRotation().eulerAngles().z, 45, 0.5f);
    // With game time stopped the same half second must add nothing; an icon that ignored the scale
    // would stand at 90.
    engine.time.timeScale = 0;
    run(0.5f, 0.02f);
    EXPECT_NEAR(icon.localRotation().eulerAngles().z, 45, 0.5f);
}

}  // namespace
}  // namespace game::shell_test
