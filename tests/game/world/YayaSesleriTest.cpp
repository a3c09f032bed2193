// The footsteps: the sound starts afresh every 0.65 s from the first frame on, cut off when the
// clip is longer, for as long as the pedestrian lives; without a sound nothing plays.
#include "game/world/YayaSesleri.h"

#include <gtest/gtest.h>

#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

TEST(YayaSesleri, StartsTheFootstepAfreshEverySixtyFiveHundredthsOfASecond) {
    PropsWorld w;
    rs::GameObject& walker = w.marker("Walker", {});
    auto& step = walker.add<rs::AudioSource>();
    step.clip = "thunder";  // longer than 0.65 s: each start cuts it off
    walker.add<YayaSesleri>().audioSource = &step;
    std::vector<double> starts;
    for (int i = 0; i < 200; ++i) {  // 4 s
        w.steps(1);
        if (starts.empty() || step.startedAt() != starts.back()) starts.push_back(step.startedAt());
        EXPECT_TRUE(step.isPlaying());
    }
    ASSERT_EQ(starts.size(), 7u);  // at 0, 0.65, ... 3.9 s
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.65, 0.021) << i;
    EXPECT_EQ(step.playCount(), 7);

    walker.remove();
    w.steps(1);
    EXPECT_EQ(w.world.routineCount(), 0u) << "the footsteps end with the pedestrian";
}

TEST(YayaSesleri, WithoutASoundPlaysNothingAndLogsOnce) {
    PropsWorld w;
    w.marker("Walker", {}).add<YayaSesleri>();
    w.run(3);
    EXPECT_EQ(w.lines("YayaSesleri: audioSource"), 1);
}

}  // namespace
}  // namespace game::test
