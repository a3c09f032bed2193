// Tests of clip set files as data: what a valid file gives, how each kind of bad file is refused
// with the place of the fault, how tracks interpolate, and which set names are refused.
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rs::AnimationClipSet;
using rs::AnimationTrack;

// The three clips cover the ways a length comes about. "open" gives none, so the later of its
// tracks' last keys counts: 0.5 and 0.8 give 0.8. "spin" states 2 although its only key is at 0.
// "empty" has neither length nor tracks and gets 0.
TEST(AnimationClipSet, ReadsClipsTracksAndTheirDefaults) {
    const char* text = R"({"clips": [
        {"name": "open", "tracks": [
            {"property": "position", "keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]},
            {"target": "Body/Arm", "property": "rotation", "keys": [[0, 0, 0, 0], [0.8, 0, 90, 0]]}]},
        {"name": "spin", "length": 2, "loop": true, "tracks": [
            {"target": "Lid", "property": "scale", "keys": [[0, 1, 1, 1]]}]},
        {"name": "empty"}]})";
    AnimationClipSet set;
    std::string error;
    ASSERT_TRUE(rs::parseAnimationClipSet(text, set, error)) << error;
    ASSERT_EQ(set.clips.size(), 3u);

    const rs::AnimationClip* open = set.find("open");
    // A fatal check, since the lines below dereference the pointer; the same holds for "spin".
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->length, 0.8f);  // the last key of any track
    EXPECT_FALSE(open->loop);
    ASSERT_EQ(open->tracks.size(), 2u);
    // A track without "target" is valid and keeps an empty path.
    EXPECT_EQ(open->tracks[0].target, "");
    EXPECT_EQ(open->tracks[0].property, AnimationTrack::Property::Position);
    EXPECT_EQ(open->tracks[1].target, "Body/Arm");
    EXPECT_EQ(open->tracks[1].property, AnimationTrack::Property::Rotation);

    const rs::AnimationClip* spin = set.find("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->length, 2.0f);
    EXPECT_TRUE(spin->loop);
    EXPECT_EQ(spin->tracks[0].property, AnimationTrack::Property::Scale);

    EXPECT_FLOAT_EQ(set.find("empty")->length, 0.0f);
    // An unknown name gives null rather than an empty clip, so callers have to check before they
    // dereference.
    EXPECT_EQ(set.find("missing"), nullptr);
}

TEST(AnimationClipSet, RefusesBadFilesSayingWhereTheFaultIs) {
    struct Case {
        const char* text;
        const char* expected;  // part of the error
    };
    // Clips, tracks and keys are counted from 1 in the messages: the second clip named "a" is
    // reported as "clip 2". Each text has a single fault, so the expected part can only come from
    // the check it is meant for.
    const Case cases[] = {
        {R"({"clips": [)", "bad JSON"},
        {R"([1, 2])", "must hold an object"},
        {R"({"clip": []})", "unknown key \"clip\""},
        {R"({"clips": [{"length": 1}]})", "clip 1: \"name\" must be non-empty text"},
        {R"({"clips": [{"name": "a", "lenght": 1}]})", "clip 1 (\"a\"), unknown key \"lenght\""},
        {R"({"clips": [{"name": "a", "length": -1}]})", "\"length\" must not be negative"},
        {R"({"clips": [{"name": "a", "loop": 1}]})", "\"loop\" must be true or false"},
        {R"({"clips": [{"name": "a"}, {"name": "a"}]})", "clip 2: name \"a\" is used twice"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "colour", "keys": [[0, 1, 1, 1]]}]}]})",
         "track 1, \"property\" is \"colour\""},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "scale", "keys": []}]}]})",
         "track 1, \"keys\" must be a non-empty array"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "scale", "keys": [[0, 1, 1]]}]}]})",
         "key 1: expected [time, x, y, z]"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "scale", "keys": [[0, 1, 1, "1"]]}]}]})",
         "key 1: z must be a number"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "scale", "keys": [[1, 1, 1, 1], [0.5, 1, 1, 1]]}]}]})",
         "key 2: time goes back"},
        {R"({"clips": [{"name": "a", "tracks": [{"target": 3, "property": "scale", "keys": [[0, 1, 1, 1]]}]}]})",
         "\"target\" must be text"},
        // Beyond a float, and beyond even a double.
        {R"({"clips": [{"name": "a", "length": 1e300}]})", "\"length\" is too large"},
        {R"({"clips": [{"name": "a", "tracks": [{"property": "scale", "keys": [[0, 1, 1e999, 1]]}]}]})",
         "key 1: y is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AnimationClipSet set;
        // The set starts with one clip in it, so the emptiness check below proves that a refused
        // file clears what was there before. With a fresh set it would pass even if the parser
        // left old clips behind.
        set.clips.emplace_back();
        std::string error;
        EXPECT_FALSE(rs::parseAnimationClipSet(c.text, set, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(set.clips.empty());
    }
}

TEST(AnimationTrack, InterpolatesBetweenKeysAndHoldsBeyondTheEnds) {
    AnimationTrack t;
    // The keys are unevenly spaced, so a sample has to be weighted by the time between its two
    // neighbours. At 0.5 the first span is (0.5 - 0.2) / 0.4 = 0.75 done, which gives {3, -1.5,
    // 0.75}; at 0.8 the last span is half done, which gives x = 4.
    t.keys = {{0.2f, {0, 0, 0}}, {0.6f, {4, -2, 1}}, {0.6f, {8, 0, 0}}, {1.0f, {0, 0, 0}}};
    struct Case {
        float time;
        rs::Vec3 expected;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}},   {0.2f, {0, 0, 0}},  {0.4f, {2, -1, 0.5f}}, {0.5f, {3, -1.5f, 0.75f}},
        {0.6f, {8, 0, 0}},  // two keys at one time: a jump to the later one
        {0.8f, {4, 0, 0}},   {1.0f, {0, 0, 0}},  {5.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const rs::Vec3 v = t.sample(c.time);
        // The tolerance is needed because times such as 0.2 and 0.6 have no exact float value, so
        // the weights come out slightly off.
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-5f);
    }
}

TEST(ClipSetName, AcceptsPlainFileNamesOnly) {
    for (const char* ok : {"money_popup_rise", "door.open", "a-b"}) EXPECT_TRUE(rs::isValidClipSetName(ok)) << ok;
    // A single dot is fine, as "door.open" shows, but two in a row are refused even inside a name,
    // as in "a..b". Both kinds of slash are refused on every platform, so a name can never reach
    // into another folder.
    for (const char* bad : {"", "..", "../secrets", "anims/door", "/etc/passwd", "a..b", "dir\\file"})
        EXPECT_FALSE(rs::isValidClipSetName(bad)) << bad;
}

}  // namespace
