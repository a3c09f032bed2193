// The car colour: each copy of a template draws its own body colour (red, green, blue, in that
// order, each in [0, 1], alpha 1) when it starts; the template and the other copies keep theirs.
#include "game/world/RandomizeIndividualCarColor.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

TEST(RandomizeIndividualCarColor, GivesEachCopyItsOwnColourDrawnRedGreenBlue) {
    PropsWorld w(11);
    rs::GameObject& templ = w.marker("Car", {});
    templ.setActive(false);
    rs::GameObject& paint = w.marker("Paint", {}, &templ);
    auto& body = paint.add<rs::MeshRenderer>();
    body.color = {0.8f, 0.8f, 0.8f, 1};
    templ.add<RandomizeIndividualCarColor>().carRenderer = &body;

    rs::Random expected(11);
    std::vector<rs::MeshRenderer*> painted;
    for (int i = 0; i < 3; ++i) {
        rs::GameObject& copy = w.world.copy(templ, {0, 0, 5.0f * i}, {});
        copy.setActive(true);
        w.steps(1);
        painted.push_back(copy.getInChildren<rs::MeshRenderer>());
        const float r = expected.range(0.0f, 1.0f), g = expected.range(0.0f, 1.0f), b = expected.range(0.0f, 1.0f);
        EXPECT_EQ(painted.back()->color, (rs::Color{r, g, b, 1})) << i;
    }
    EXPECT_NE(painted[0]->color, painted[1]->color);
    EXPECT_EQ(body.color, (rs::Color{0.8f, 0.8f, 0.8f, 1}));
}

TEST(RandomizeIndividualCarColor, WithoutARendererChangesNothingAndDrawsNothing) {
    PropsWorld w(11);
    w.marker("Car", {}).add<RandomizeIndividualCarColor>();
    w.steps(2);
    EXPECT_EQ(w.engine.random.range(0, 1000), rs::Random(11).range(0, 1000));
    EXPECT_EQ(w.lines("RandomizeIndividualCarColor: carRenderer"), 1);
}

}  // namespace
}  // namespace game::test
