// The menu template as the station instances it: every link a shell class needs is filled,
// and every button, slider and input field is bound to an operation its target really has.
#include <gtest/gtest.h>

#include "support/SceneLookups.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "game/shell/ButtonActions.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::shell_test {
namespace {

class MenuPrefab : public ShellWorld {};

TEST_F(MenuPrefab, LeavesNoRequiredLinkEmptyOnceTheSceneLinksIt) {
    load();
    EXPECT_EQ(rs::lintScene(*world), std::vector<std::string>{});
}

TEST_F(MenuPrefab, BindsEveryControlToAnOperationOfItsTarget) {
    load();
    int checked = 0;
    auto check = [&](const rs::Component& from, const rs::ObjectRef& target, const std::string& operation) {
        ++checked;
        support::expectBoundOperation(from, target, operation);
    };
    for (auto* b : world->findAll<rs::Button>(true)) check(*b, b->target, b->operation);
    for (auto* s : world->findAll<rs::Slider>(true)) check(*s, s->target, s->operation);
    for (auto* f : world->findAll<rs::InputField>(true)) check(*f, f->target, f->operation);
    for (auto* a : world->findAll<ButtonActions>(true))
        for (std::size_t i = 0; i < a->operations.size(); ++i)
            check(*a, i < a->targets.size() ? a->targets[i] : rs::ObjectRef(), a->operations[i]);
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace game::shell_test
