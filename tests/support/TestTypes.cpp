// The shared test fixtures: journal, recorder steps, registration and temporary assets.
#include "tests/support/TestTypes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace rs::fixture {

// Backs the engine tests with a process-wide log of lifecycle steps, one-time type registration
// and a throwaway assets directory. Recorder callbacks all pass through step(), which bumps a
// counter and appends "<object name>:<step>" to the log that the Journal queries then search.
// Entries stay until clear() is called, so a test that counts or orders steps has to clear the log
// before the part it measures.
int Journal::count(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

int Journal::first(const std::string& line) const {
    auto it = std::find(lines_.begin(), lines_.end(), line);
    return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
}

// Pass the step without its colon, since the colon is added here: "frame" turns "Door:frame" into
// "Door". An object with an empty name is left out, because its line is no longer than the suffix.
std::vector<std::string> Journal::whoGot(const std::string& step) const {
    std::vector<std::string> out;
    const std::string suffix = ":" + step;
    for (const auto& l : lines_)
        if (l.size() > suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(l.substr(0, l.size() - suffix.size()));
    return out;
}

Journal& journal() {
    static Journal j;
    return j;
}

// `counter` refers to the caller's own member, so the count and the log line advance together.
void TestRecorder::step(int& counter, const char* name) {
    ++counter;
    journal().add(object().name() + ":" + name);
}

void registerTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    registerEngineTypes();
    auto& r = TypeRegistry::instance();
    r.add<TestRecorder>()
        .field("count", &TestRecorder::count)
        .field("speed", &TestRecorder::speed)
        .field("flag", &TestRecorder::flag)
        .field("note", &TestRecorder::note)
        .field("offset", &TestRecorder::offset)
        .field("tint", &TestRecorder::tint)
        .field("other", &TestRecorder::other)
        .field("peer", &TestRecorder::peer)
        .field("targets", &TestRecorder::targets)
        .field("peers", &TestRecorder::peers)
        .field("words", &TestRecorder::words)
        .field("weights", &TestRecorder::weights)
        .op("Poke", &TestRecorder::Poke)
        .op("Add", &TestRecorder::Add);
    r.add<TestNeedsLinks>()
        .field("target", &TestNeedsLinks::target, Required)
        .field("recorder", &TestNeedsLinks::recorder, Required)
        .field("optional", &TestNeedsLinks::optional);
}

TempAssets::TempAssets() {
    namespace fs = std::filesystem;
    // mkdtemp overwrites the six X's in place, so the path must be a writable string and is kept
    // only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "roadside-assets-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
        return;
    }
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "prefabs");
}

TempAssets::~TempAssets() {
    // With an error code, remove_all reports a failed delete here instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void TempAssets::write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path p = dir_ / relativePath;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) ADD_FAILURE() << "cannot write " << p;
}

}  // namespace rs::fixture
