// The language buttons, the scene reload they ask for, and the several-operations button
// helper.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "game/GameTypes.h"
#include "game/shell/ButtonActions.h"
#include "game/shell/Garage.h"
#include "game/shell/ChangeLanguage.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::shell_test {
namespace {

// Presses each language button and checks the click, the stored number and the reload request,
// then changes the language in the middle of play in the full scene. A press only asks for the
// reload; the scene test carries it out with load() and then looks at the menu and the saved
// values. The last test covers ButtonActions, which runs a list of named operations on one press
// and then switches objects off and on. Operations are looked up by name, so registerGameTypes has
// to run before the lookup.
TEST(ChangeLanguage, EachButtonClicksWritesItsValueAndReloadsTheScene) {
    const char* operations[] = {"ChangeLangEN",      "ChangeLangTR",         "ChangeLangPortekiz",
                                "ChangeLangAlmanca", "ChangeLangEndonez",    "ChangeLangFransızca",
                                "ChangeLangIspanyolca", "ChangeLangRomanca", "ChangeLangRusca"};
    registerGameTypes();
    const rs::TypeInfo* type = rs::TypeRegistry::instance().find("ChangeLanguage");
    ASSERT_NE(type, nullptr);
    // The position in operations is also the number the button must store: 0 for ChangeLangEN, 1
    // for ChangeLangTR, 8 for ChangeLangRusca. Reordering the array breaks that match.
    for (int value = 0; value < 9; ++value) {
        SCOPED_TRACE(operations[value]);
        // A fresh engine and world for each button, so the click count starts at zero and no
        // reload request is left over from the pass before.
        rs::Engine engine;
        engine.store->setInt("Language", value);  // pressing the language already chosen still reloads
        rs::World world(engine);
        rs::GameObject& o = world.create("Languages");
        auto& click = o.add<rs::AudioSource>();
        auto& buttons = o.add<ChangeLanguage>();
        buttons.ses = &click;
        world.frame(1.0f / 60);
        const rs::OperationInfo* op = type->operation(operations[value]);
        ASSERT_NE(op, nullptr);
        op->call(buttons, "");
        EXPECT_EQ(click.playCount(), 1);
        EXPECT_EQ(engine.store->getInt("Language", -1), value);
        EXPECT_TRUE(world.reloadRequested());
    }
}

class LanguageReload : public ShellWorld {};

TEST_F(LanguageReload, ALanguageChangeDuringPlayReturnsToTheMenuWithTheSavedGameUnchanged) {
    // Three values unrelated to the language; the balance and the pump key are read again at the
    // end to show that the reload did not disturb them.
    store->setInt("TutorialFirst", 1);
    store->setInt("MoneyPara", 4321);
    store->setInt("PompaBuy1", 1);
    load();
    // 7.5 s takes the loading sequence past its seven seconds, and the 15.5 s after PlayBas takes
    // the Play sequence past its fifteen. The start menu is therefore gone before the language
    // changes, and seeing it again later proves the return.
    run(7.5f);
    the<Garage>().PlayBas();
    run(15.5f);
    ASSERT_FALSE(byId("menu/startMenu").activeInHierarchy());
    rs::GameObject* russian = world->findByPath("Menu/Settings/Languages/Lang_Rusca");
    ASSERT_NE(russian, nullptr);
    ASSERT_TRUE(russian->get<rs::Button>()->invoke());
    ASSERT_TRUE(world->reloadRequested());
    load();  // what the host does after the frame
    // The first frame after the load has to run before the menu, overlay and world are checked.
    frame();
    EXPECT_EQ(store->getInt("Language"), 8);
    EXPECT_EQ(store->getInt("MoneyPara"), 4321);
    EXPECT_EQ(store->getInt("PompaBuy1"), 1);
    EXPECT_TRUE(byId("menu/startMenu").activeInHierarchy());
    EXPECT_TRUE(byId("menu/loading").activeInHierarchy());
    EXPECT_FALSE(byId("world").activeInHierarchy());
}

TEST(ButtonActions, CallsItsOperationsInOrderThenSwitchesObjectsAndSkipsBadEntries) {
    registerGameTypes();
    rs::log::clearHistory();
    rs::Engine engine;
    rs::World world(engine);
    rs::GameObject& shell = world.create("Shell");
    auto& languages = shell.add<ChangeLanguage>();
    auto& click = shell.add<rs::AudioSource>();
    languages.ses = &click;
    rs::GameObject& panel = world.create("Panel");
    rs::GameObject& other = world.create("Other");
    other.setActive(false);
    auto& actions = world.create("Button").add<ButtonActions>();
    // Targets and operations pair up by index. The second entry has no target and the third names
    // an operation the shell object does not have, so only the first and the fourth run: two
    // clicks, with 1 stored first and then 8.
    actions.targets = {&shell, {}, &shell, &shell};
    actions.operations = {"ChangeLanguage.ChangeLangTR", "ChangeLanguage.ChangeLangEN", "Nothing.Here", "ChangeLanguage.ChangeLangRusca"};
    // The empty slot must be passed over without keeping the panel on or stopping the switchOn
    // list.
    actions.switchOff = {&panel, {}};
    actions.switchOn = {&other};
    world.frame(1.0f / 60);
    actions.Run();
    EXPECT_EQ(click.playCount(), 2);
    EXPECT_EQ(engine.store->getInt("Language"), 8) << "the last call wins, the missing target was skipped";
    EXPECT_EQ(rs::log::historyCount("ButtonActions"), 2);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(other.activeSelf());
}

}  // namespace
}  // namespace game::shell_test
