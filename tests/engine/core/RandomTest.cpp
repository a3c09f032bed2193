// The game's random generator: integer ranges exclude the upper bound, float ranges reach both
// ends, and a seed replays the same sequence.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace rs {
namespace {

TEST(Random, IntegerRangesExcludeTheUpperBoundAndReachEveryOtherValue) {
    struct Case {
        int lo, hi;
    };
    for (const Case& k : {Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{-7, -4}}) {
        SCOPED_TRACE(testing::Message() << "range(" << k.lo << ", " << k.hi << ")");
        Random r(7);
        std::map<int, int> seen;
        // Scaling the draws with the range gives every value the same expected count of 2000. For
        // [-3, 3) that is 6 values and 12000 draws.
        const int draws = 2000 * (k.hi - k.lo);
        for (int i = 0; i < draws; ++i) ++seen[r.range(k.lo, k.hi)];
        // The map is sorted by key, so its first and last entries are the smallest and largest
        // values drawn.
        EXPECT_EQ(seen.begin()->first, k.lo);
        EXPECT_EQ(seen.rbegin()->first, k.hi - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), k.hi - k.lo);
        // The allowed spread is ten percent of the expected count. The fixed seed makes the counts
        // repeat from run to run.
        for (auto [value, n] : seen) EXPECT_NEAR(n, 2000, 200) << value << " comes up unevenly";
    }
}

TEST(Random, EmptyIntegerAndFloatRangesGiveTheirLowerBound) {
    Random r(3);
    EXPECT_EQ(r.range(5, 5), 5);
    // A range whose upper bound lies below the lower one counts as empty too, and the bounds are
    // not swapped.
    EXPECT_EQ(r.range(5, 3), 5);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    Random r(11);
    for (int i = 0; i < 100000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = r.range(-3.3f, 2.9f);
        ASSERT_GE(f, -3.3f);
        ASSERT_LE(f, 2.9f);
    }
}

// Seed 88 draws value() == 0 at draw 703830 and value() == 1 at draw 2260236.
constexpr std::uint64_t kEndsSeed = 88;
// Counted from zero: after this many draws have been thrown away, the next one gives 1.
constexpr long kDrawOfOne = 2260236;

TEST(Random, ValueReachesZeroAndOne) {
    Random r(kEndsSeed);
    bool zero = false, one = false;
    // The limit lies beyond both known draws, and the loop ends early once both ends have been
    // seen.
    for (long i = 0; i < 3000000 && !(zero && one); ++i) {
        float v = r.value();
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

TEST(Random, FloatRangesGiveExactlyTheUpperBoundOnTheDrawThatGivesOne) {
    Random atOne(kEndsSeed);
    for (long i = 0; i < kDrawOfOne; ++i) atOne.value();
    // The check draws from a copy, so atOne itself stays just before the draw that gives 1.
    ASSERT_EQ(Random(atOne).value(), 1.0f) << "the seed no longer gives 1 at this draw";
    // Bounds whose difference rounds so that lo + (hi - lo) falls short of hi.
    struct Case {
        float lo, hi;
    };
    for (const Case& k : {Case{-3.3f, 2.9f}, Case{0.1f, 0.7f}, Case{0, 1}, Case{-1, 1}, Case{100.3f, 100.7f}}) {
        SCOPED_TRACE(testing::Message() << "range(" << k.lo << ", " << k.hi << ")");
        // Every case starts from its own copy, so its single draw is the one that gives 1. The
        // result must then equal the upper bound exactly, with no tolerance.
        Random r(atOne);
        EXPECT_EQ(r.range(k.lo, k.hi), k.hi);
    }
}

TEST(Random, ReplaysTheSameSequenceFromTheSameSeed) {
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 200; ++i) {
            // Integer, float and unit draws are mixed so that the replay covers all three kinds in
            // one sequence. The integers below 1000 fit a float exactly.
            out.push_back(static_cast<float>(r.range(0, 1000)));
            out.push_back(r.range(-5.0f, 5.0f));
            out.push_back(r.value());
        }
        return out;
    };
    // The third seed differs by one, which must already be enough to give another sequence.
    Random a(12345), b(12345), c(12346);
    const auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // By now this generator has moved on by one full run of draws, so it matches again just if
    // reseeding drops all of that state.
    a.reseed(12345);
    EXPECT_EQ(first, draws(a)) << "reseeding starts the sequence over";
}

}  // namespace
}  // namespace rs
