// Tests of the synthesised clip library: every clip the game names is there with a plausible
// length and real sound in it, synthesis repeats exactly, loops join without a seam, and the
// play state learns the clips' lengths from it.
#include "engine/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace {

using rs::Clip;
using rs::ClipLibrary;

struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    bool loop;
};

const Expected kClips[] = {
    {"engine", 0.9f, 1.1f, true},          {"nozzle_lift", 0.03f, 0.4f, false},
    {"nozzle_insert", 0.03f, 0.4f, false}, {"nozzle_hangup", 0.03f, 0.4f, false},
    {"fuel_flow", 0.5f, 4.0f, true},       {"horn", 0.7f, 0.9f, false},
    {"money", 0.5f, 0.7f, false},          {"thanks1", 0.3f, 1.0f, false},
    {"thanks2", 0.3f, 1.0f, false},        {"thanks3", 0.3f, 1.0f, false},
    {"ambience_day", 2.0f, 10.0f, true},   {"ambience_evening", 2.0f, 10.0f, true},
    {"ambience_night", 2.0f, 10.0f, true}, {"rain", 1.0f, 6.0f, true},
    {"thunder", 2.5f, 3.5f, false},        {"door", 0.6f, 0.8f, false},
    {"footstep", 0.05f, 0.4f, false},      {"yawn", 1.3f, 1.7f, false},
    {"ui_click", 0.01f, 0.15f, false},     {"cash", 0.3f, 1.5f, false},
};

double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

TEST(ClipLibrary, HoldsEveryNamedClipWithAPlausibleLengthAndRealSound) {
    const ClipLibrary& library = ClipLibrary::instance();
    EXPECT_EQ(library.clips().size(), std::size(kClips));
    for (const Expected& e : kClips) {
        SCOPED_TRACE(e.name);
        const Clip* clip = library.find(e.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->seconds(), e.minSeconds);
        EXPECT_LE(clip->seconds(), e.maxSeconds);
        EXPECT_FLOAT_EQ(library.length(e.name), clip->seconds());
        EXPECT_EQ(clip->loop, e.loop);
        // Audible, and normalised below full scale so nothing clips.
        int peak = 0;
        for (std::int16_t v : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32768 / 4);
        EXPECT_LT(peak, 32767);
        EXPECT_GT(rms(clip->samples), 0.005);
    }
    EXPECT_EQ(library.find("no_such_clip"), nullptr);
    EXPECT_EQ(library.indexOf("no_such_clip"), -1);
    EXPECT_LT(library.length("no_such_clip"), 0);
}

TEST(ClipLibrary, OneShotsEndInSilence) {
    for (const Clip& clip : ClipLibrary::instance().clips()) {
        if (clip.loop) continue;
        SCOPED_TRACE(clip.name);
        EXPECT_LT(std::abs(static_cast<int>(clip.samples.back())), 64);
    }
}

TEST(ClipLibrary, SynthesisGivesTheSameSamplesEveryTime) {
    const ClipLibrary again = ClipLibrary::synthesise();
    const auto& first = ClipLibrary::instance().clips();
    ASSERT_EQ(again.clips().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(again.clips()[i].name, first[i].name);
        EXPECT_TRUE(again.clips()[i].samples == first[i].samples);
    }
}

// Across the seam of a loop the wave moves no more than it does just before and after it: a
// tone cut mid-cycle, a swell or an event cut short, or a filter starting from rest would all
// show as a jump at the seam far larger than its neighbours.
TEST(ClipLibrary, LoopsJoinWithoutASeam) {
    for (const Clip& clip : ClipLibrary::instance().clips()) {
        if (!clip.loop) continue;
        SCOPED_TRACE(clip.name);
        const auto& s = clip.samples;
        const std::size_t n = s.size(), near = ClipLibrary::kSampleRate / 500;  // 2 ms
        int neighbours = 0;
        for (std::size_t i = 1; i < near; ++i) {
            neighbours = std::max(neighbours, std::abs(s[i] - s[i - 1]));
            neighbours = std::max(neighbours, std::abs(s[n - i] - s[n - i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), neighbours);
    }
}

TEST(ClipLibrary, TellsThePlayStateHowLongEachClipIs) {
    ClipLibrary::install();
    const ClipLibrary& library = ClipLibrary::instance();
    EXPECT_FLOAT_EQ(rs::AudioSource::clipLength("horn"), library.length("horn"));
    EXPECT_FLOAT_EQ(rs::AudioSource::clipLength("thunder"), library.length("thunder"));

    // An unknown name keeps the 1 s answer and is reported once however often it is asked.
    rs::log::clearHistory();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rs::AudioSource::clipLength("hron"), 1.0f);
    EXPECT_EQ(rs::log::historyCount("\"hron\""), 1);
}

}  // namespace
