// The naming tutorial on the real menu template: shown by Play on a first run, the name on the
// three signs and in the store on every edit (any length, any UTF-8), OK through the template's
// button bindings; and the self-removing guide marker.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Widgets.h"
#include "game/shell/Garage.h"
#include "game/shell/TargetKaybol.h"
#include "game/shell/TutorialBenzinName.h"
#include "tests/game/common/GameFixture.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::shell_test {
namespace {

// Each call to playToTutorial() throws the old world away and builds a new one, while the store
// lives in the engine and carries its keys across. References taken from an earlier world dangle
// after it, which is why field() and the signs are looked up afresh at each use.
class TutorialTest : public ShellWorld {
protected:
    // Loads and plays until the tutorial is up.
    void playToTutorial() {
        load();
        // At the default 60 frames a second this is 450 frames before Play, and the later wait is
        // 906.
        run(7.5f);
        the<Garage>().PlayBas();
        run(15.1f);
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(byId("menu/tutorial").activeInHierarchy());
    }
    rs::InputField& field() { return component<rs::InputField>("menu/nameField"); }
    void expectSigns(const std::string& text) {
        for (const char* id : {"signs/sign1", "signs/sign2", "signs/sign3"}) EXPECT_EQ(component<rs::Text3D>(id).text, text) << id;
    }
};

TEST_F(TutorialTest, ShowingItHidesTheListedPartsSkippingEmptiesAndOkBringsThemBack) {
    playToTutorial();
    EXPECT_FALSE(byId("menu/settingsButton").activeSelf());
    EXPECT_FALSE(byId("hud.money").activeSelf());
    EXPECT_TRUE(byId("hud").activeInHierarchy());
    EXPECT_EQ(component<rs::Animation>("menu/tutorialFade").playCount(), 1);
    // The scene gives this camera a far clip of 500, so 1 shows the tutorial pulled it in, and OK
    // has to restore it.
    EXPECT_FLOAT_EQ(component<rs::Camera>("player.camera").farClip, 1);

    // Invoked through the button, so a broken binding in the template fails here too.
    ASSERT_TRUE(byId("menu/tutorialOk").get<rs::Button>()->invoke());
    EXPECT_TRUE(byId("menu/settingsButton").activeSelf());
    EXPECT_TRUE(byId("hud.money").activeSelf());
    EXPECT_EQ(store->getInt("TutorialFirst"), 1);
    EXPECT_FALSE(byId("menu/tutorial").activeInHierarchy());
    EXPECT_FLOAT_EQ(component<rs::Camera>("player.camera").farClip, 500);
}

TEST_F(TutorialTest, EveryEditPutsTheNameOnTheSignsAndInTheStore) {
    playToTutorial();
    field().insertText("Y");
    expectSigns("Y");
    EXPECT_EQ(store->getText("SavedText"), "Y");
    field().insertText("ıldız");
    // Backspace takes one character, not one byte: "Yıldız" loses its z, and the five presses
    // below clear "Yıldı", which is seven bytes because each ı takes two.
    field().backspace();
    expectSigns("Yıldı");
    EXPECT_EQ(store->getText("SavedText"), "Yıldı");
    field().backspace();
    field().backspace();
    field().backspace();
    field().backspace();
    field().backspace();
    expectSigns("");
    EXPECT_EQ(store->getText("SavedText", "unset"), "") << "an empty name is accepted";
}

TEST_F(TutorialTest, AnyNameIsStoredAndShownWhole) {
    // The control-character literal is split because a hex escape runs on through every hex digit
    // after it: unsplit, "\x01b" would be one character. The last entry has bytes that never occur
    // in UTF-8 and ends on a lead byte with nothing after it.
    const std::string cases[] = {
        "⛽🚗 Station 👍🏽",
        "محطة الوقود שלום",
        std::string("a\x01" "b\x1b" "c\x7f" "d\te\nf\u202eg"),
        std::string(5000, 'x') + "end",
        std::string("\xff\xfe broken \xc3"),  // not even UTF-8
    };
    for (const std::string& name : cases) {
        SCOPED_TRACE(name.substr(0, 20));
        store->setInt("TutorialFirst", 0);
        playToTutorial();
        field().insertText(name);
        expectSigns(name);
        EXPECT_EQ(store->getText("SavedText"), name);

        // The new world's signs start from the template, so the name can only come back from the
        // store.
        load();  // never confirmed: still on the signs after the next load
        frame();
        expectSigns(name);
    }
}

TEST_F(TutorialTest, ANameNeverConfirmedShowsTheTutorialAgainOnTheNextPlay) {
    playToTutorial();
    field().insertText("Kuzey");
    // SavedText is already set by now, yet the tutorial must appear: what counts is TutorialFirst,
    // which only OK sets to 1.
    playToTutorial();
    expectSigns("Kuzey");
    EXPECT_EQ(field().text, "") << "the field starts from its scene value";
}

TEST_F(TutorialTest, TheGuideMarkerTemplateGoesWhenThePlayerWalksIntoIt) {
    store->setInt("Uyuyor", 1);  // start in the world
    load();
    frame();
    // The marker is destroyed during the test, so it is held by an ObjectRef, which then reads as
    // null where a plain reference would dangle.
    rs::ObjectRef marker(&byId("guide"));
    rs::GameObject& player = byId("player");
    player.add<rs::CapsuleCollider>().height = 1.8f;
    // The player is still about 8 m away, so the marker outlasting these frames shows that time
    // alone does not remove it.
    run(0.1f);
    ASSERT_TRUE(marker.get());
    player.setPosition(marker->position());
    run(0.1f);
    EXPECT_FALSE(marker.get());
}

// A bare world with no signs, field or list linked: the confirmation must not depend on any of
// them.
TEST(TutorialBenzinNameAlone, OkWithAnEmptyListStillStoresTheConfirmation) {
    registerGameTypes();
    rs::Engine engine;
    rs::World world(engine);
    TutorialBenzinName& t = world.create("Tutorial").add<TutorialBenzinName>();
    world.frame(1.0f / 60);
    t.BenzinNameOK();
    EXPECT_EQ(engine.store->getInt("TutorialFirst"), 1);
}

TEST(TargetKaybol, OnlyThePlayerWalkingInRemovesTheMarker) {
    struct Case {
        const char* tag;
        bool removed;
    };
    for (const Case c : {Case{"Player", true}, Case{"BotAraba", false}, Case{"", false}}) {
        SCOPED_TRACE(c.tag);
        test::GameWorld w;
        rs::GameObject& marker = w.marker("Marker", {0, 0, 0});
        auto& zone = marker.add<rs::BoxCollider>();
        zone.isTrigger = true;
        // The zone reaches 0.8 m from its centre; the walker's near side starts at z = -4.65, well
        // outside, until it is moved to the middle.
        zone.size = {1.6f, 2, 1.6f};
        marker.add<TargetKaybol>();
        rs::ObjectRef markerRef(&marker);

        rs::GameObject& walker = w.marker("Walker", {0, 0, -5});
        walker.setTag(c.tag);
        auto& body = walker.add<rs::CapsuleCollider>();
        body.radius = 0.35f;
        body.height = 1.8f;
        w.steps(3);
        ASSERT_TRUE(markerRef.get());
        walker.setPosition({0, 0, 0});
        w.steps(5);
        EXPECT_EQ(!markerRef.get(), c.removed);
    }
}

}  // namespace
}  // namespace game::shell_test
