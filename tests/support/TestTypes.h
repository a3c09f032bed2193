// Shared fixtures for the engine tests: a behaviour that writes every step it gets into one
// journal, a behaviour that needs links (for the lint), a temporary assets directory, and the
// registration of these classes with the type registry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs::fixture {

// Every step the recorders got, as "<object name>:<step>", in the order they came.
class Journal {
public:
    void add(const std::string& line) { lines_.push_back(line); }
    void clear() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& line) const;
    // Position of the first matching line, or -1.
    int first(const std::string& line) const;
    // Lines whose step is `step` (":create", ":frame", ...), in order, without the step.
    std::vector<std::string> whoGot(const std::string& step) const;

private:
    std::vector<std::string> lines_;
};
Journal& journal();

// Writes each lifecycle step into journal() and counts it. Its fields cover every kind the
// scene loader and the copier handle.
class TestRecorder : public Behaviour {
    RS_COMPONENT(TestRecorder)
public:
    // Scene fields.
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string note;
    Vec3 offset{};
    Color tint{};
    ObjectRef other;
    Link<TestRecorder> peer;
    std::vector<ObjectRef> targets;
    std::vector<Link<TestRecorder>> peers;
    std::vector<std::string> words;
    std::vector<float> weights;

    // Step counters.
    int creates = 0, firstFrames = 0, frames = 0, lateFrames = 0, physicsSteps = 0;
    int enables = 0, disables = 0, removes = 0;

    void onCreate() override { step(creates, "create"); }
    void onFirstFrame() override { step(firstFrames, "first"); }
    void onFrame() override { step(frames, "frame"); }
    void onLateFrame() override { step(lateFrames, "late"); }
    void onPhysicsStep() override { step(physicsSteps, "physics"); }
    void onEnable() override { step(enables, "enable"); }
    void onDisable() override { step(disables, "disable"); }
    void onRemove() override { step(removes, "remove"); }

    // Scene-bound operations.
    void Poke() { ++count; }
    void Add(int n) { count += n; }

private:
    void step(int& counter, const char* name);
};

// Needs two links the scene must fill; the lint reports them when left empty.
class TestNeedsLinks : public Behaviour {
    RS_COMPONENT(TestNeedsLinks)
public:
    ObjectRef target;
    Link<TestRecorder> recorder;
    ObjectRef optional;
};

// Registers the engine's classes and the ones above (once).
void registerTestTypes();

// A fresh directory under the system temp directory with scenes/ and prefabs/, removed with
// everything in it when the fixture goes.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes `text` to `relativePath` below dir() (e.g. "scenes/a.json").
    void write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path dir_;
};

}  // namespace rs::fixture
