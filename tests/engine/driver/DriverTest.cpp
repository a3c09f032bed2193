// The driver: tokenizing, script results and line numbers, driver paths on a fixture scene run
// through a GameHost, and a determinism check of two seeded runs.
#include "engine/driver/Driver.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/driver/DriverPath.h"
#include "engine/host/GameHost.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::TestRecorder;

// A sixtieth of a second, so a script's half-second wait is 30 frames of this length.
constexpr float kFrame = 1.0f / 60.0f;

TEST(DriverTokenize, SplitsWordsAndKeepsQuotedBlanksAndEscapes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Blanks, tabs and a trailing carriage return separate words and are dropped outside quotes,
    // while inside quotes two blanks in a row survive. A quoted empty string still counts as a
    // word, so the text-expect X line gives three words and not two.
    const Case cases[] = {
        {"wait 1", {"wait", "1"}},
        {"  key-set\tMoney  int 5 \r", {"key-set", "Money", "int", "5"}},
        {R"(text-expect HUD/Label "1,234 TL")", {"text-expect", "HUD/Label", "1,234 TL"}},
        {R"(log-expect "say \"hi\" now")", {"log-expect", "say \"hi\" now"}},
        {R"(log-expect "back\\slash")", {"log-expect", "back\\slash"}},
        {R"(text-expect X "")", {"text-expect", "X", ""}},
        {R"(text-expect "Station/Pump 1" "two  blanks")", {"text-expect", "Station/Pump 1", "two  blanks"}},
        {"", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // The list starts with a stale word, so tokenize has to replace what the caller passes in.
        // The empty line shows it best: its result must be an empty list, not the old word.
        Driver::Args out{"left over"};
        EXPECT_TRUE(Driver::tokenize(k.line, out));
        EXPECT_EQ(out, k.words);
    }
}

TEST(DriverTokenize, RefusesAnUnterminatedQuote) {
    // In the last line the backslash escapes the final quote, so that quote is text and the string
    // is still open when the line ends.
    for (const char* line : {R"(text-expect X "open)", R"(log-expect ")", R"(log-expect "ends in a backslash\")"}) {
        SCOPED_TRACE(line);
        Driver::Args out;
        EXPECT_FALSE(Driver::tokenize(line, out));
    }
}

// Station/Pump 1 (at the origin) and Pump 2 (10 m east, with a Nozzle) carry recorders, an
// inactive Office 4 m east another, and a template a last one; the HUD has a hidden and a shown button bound to TestRecorder.Poke.
constexpr const char* kPathScene = R"({"objects": [
  {"id": "station", "name": "Station", "children": [
    {"id": "pump1", "name": "Pump 1", "tag": "Pump",
     "components": [{"type": "TestRecorder", "count": 1, "note": "first", "other": "pump2",
                     "targets": ["pump2", "office"], "peers": ["pump2"]}]},
    {"id": "pump2", "name": "Pump 2", "tag": "Pump", "position": [10, 0, 0], "components": [{"type": "TestRecorder", "count": 2, "flag": true}],
     "children": [{"id": "nozzle", "name": "Nozzle",
                   "components": [{"type": "TestNeedsLinks", "target": "pump1", "recorder": "pump1"}]}]}
  ]},
  {"id": "tpl", "name": "Template", "active": false, "template": true,
   "components": [{"type": "TestRecorder", "count": 99}]},
  {"id": "office", "name": "Office", "active": false, "position": [4, 0, 0], "components": [{"type": "TestRecorder", "count": 3}]},
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"id": "hidden", "name": "Hidden", "active": false,
     "components": [{"type": "Button", "target": "pump1", "operation": "TestRecorder.Poke", "text": "Hidden"}]},
    {"id": "shown", "name": "Shown",
     "components": [{"type": "Button", "target": "pump2", "operation": "TestRecorder.Poke", "text": "Go"}]}
  ]}
]})";

class DriverOnScene : public ::testing::Test {
protected:
    // The host member is already constructed when this runs, so the scene file may be written here
    // as long as it exists before start() loads it. The types are registered first because the
    // scene refers to its components by type name.
    void SetUp() override {
        fixture::registerTestTypes();
        assets.write("scenes/paths.json", kPathScene);
        host.start();
    }
    // The host is built from the engine and the assets directory, so both are declared before it.
    // Members are destroyed in reverse, which takes the host down while the two still exist.
    Engine engine;
    fixture::TempAssets assets;
    GameHost host{engine, assets.dir().string(), "scenes/paths.json"};
};

TEST_F(DriverOnScene, ResolvesPathsInTheGamesVocabulary) {
    struct Case {
        const char* path;
        const char* object;  // path of the object reached, or nullptr for a failure
        const char* value;   // the value field's reading, or the error's gist
    };
    // The #n ranks count from 1, the [n] list indices from 0: targets[1] is the Office, with count
    // 3. For ~(Station/Pump 2/Nozzle) the distances are Pump 2 at 0 m, the Office at 6 m and Pump
    // 1 at 10 m, yet #2 is Pump 1, because the Office is switched off and ranks after every active
    // object. The template's recorder is not counted, so #4 fails although four recorders are in
    // the scene file.
    const Case cases[] = {
        {"@TestRecorder", "Station/Pump 1", ""},
        {"@TestRecorder#2", "Station/Pump 2", ""},
        {"@TestRecorder#3", "Office", ""},
        {"@TestRecorder#4", nullptr, "TestRecorder"},
        {"@NoSuchClass", nullptr, "NoSuchClass"},
        // Nearest first, the active ones before the switched-off ones.
        {"@TestRecorder~(Station/Pump 2/Nozzle)", "Station/Pump 2", ""},
        {"@TestRecorder#2~(Station/Pump 2/Nozzle).count", "Station/Pump 1", "1"},
        {"@TestRecorder~(Office)", "Station/Pump 1", ""},
        {"@TestRecorder#3~(Office)", "Office", ""},
        {"@TestRecorder~(Station/Nowhere)", nullptr, "Station/Nowhere"},
        {"@TestRecorder~(Office", nullptr, ")"},
        {"Station/Pump 2/Nozzle", "Station/Pump 2/Nozzle", ""},
        {"Station/*/Nozzle", "Station/Pump 2/Nozzle", ""},
        {"*/Pump 2", "Station/Pump 2", ""},
        {"Station/*", "Station/Pump 1", ""},
        {"Station/Nowhere", nullptr, "Station/Nowhere"},
        {"=TestRecorder.Poke", "HUD/Shown", ""},
        {"=TestRecorder.Nothing", nullptr, "TestRecorder.Nothing"},
        {"=TestRecorder.Poke.text", "HUD/Shown", "Go"},
        {"@TestRecorder.count", "Station/Pump 1", "1"},
        {"@TestRecorder.note", "Station/Pump 1", "first"},
        {"@TestRecorder#2.flag", "Station/Pump 2", "true"},
        {"@TestRecorder.other.count", "Station/Pump 2", "2"},
        {"@TestRecorder.targets[1].count", "Office", "3"},
        {"@TestRecorder.peers[0].flag", "Station/Pump 2", "true"},
        {"@TestRecorder.targets[2]", nullptr, "[2]"},
        {"@TestRecorder.targets", nullptr, "index"},
        {"@TestRecorder.count[0]", nullptr, "[0]"},
        {"@TestRecorder.nope", nullptr, "nope"},
        {"Station>TestNeedsLinks", "Station/Pump 2/Nozzle", ""},
        {"Station>TestNeedsLinks.recorder.note", "Station/Pump 1", "first"},
        {"Station/Pump 2>TestRecorder.count", "Station/Pump 2", "2"},
        {"HUD>TestRecorder", nullptr, "TestRecorder"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        std::string error;
        auto t = resolvePath(host.world(), k.path, error);
        // In a row without an object the value column holds a piece of the expected error text, so
        // the row ends here before anything reads the empty result.
        if (!k.object) {
            EXPECT_FALSE(t.has_value());
            EXPECT_NE(error.find(k.value), std::string::npos) << error;
            continue;
        }
        // ASSERT leaves the whole test at the first failure, which keeps the lines below from
        // reading through an empty result or a null object.
        ASSERT_TRUE(t.has_value()) << error;
        ASSERT_NE(t->object, nullptr);
        EXPECT_EQ(t->object->path(), k.object);
        std::string reading;
        // A path that ends at an object or component has kind None and leaves the reading empty,
        // which is what the rows with an empty value expect.
        switch (t->kind) {
            case PathTarget::Kind::None: break;
            case PathTarget::Kind::Bool: reading = t->boolValue ? "true" : "false"; break;
            // The cast makes std::to_string print 2 where a floating-point value would print
            // 2.000000. It also drops any fraction, so a row with a fractional reading could not
            // be told from a whole one.
            case PathTarget::Kind::Number: reading = std::to_string(static_cast<int>(t->number)); break;
            case PathTarget::Kind::Text: reading = t->text; break;
        }
        EXPECT_EQ(reading, k.value);
    }
}

TEST_F(DriverOnScene, FindsOnlyShownButtons) {
    World& w = host.world();
    // With Hidden switched on both buttons match, and Hidden wins because it comes first in the
    // scene.
    w.findByPath("HUD/Hidden")->setActive(true);
    std::string error;
    EXPECT_EQ(resolvePath(w, "=TestRecorder.Poke", error)->object->path(), "HUD/Hidden")
        << "the first shown in scene order";
    // Hidden has to be off again before Shown is disabled, otherwise it would answer the next
    // lookup in Shown's place.
    w.findByPath("HUD/Hidden")->setActive(false);
    w.findByPath("HUD/Shown")->get<Button>()->setEnabled(false);
    EXPECT_FALSE(resolvePath(w, "=TestRecorder.Poke", error)) << "a disabled button is not shown";
    // Shown is made usable again so that the switched-off canvas above it is the only reason for
    // the last lookup to fail.
    w.findByPath("HUD/Shown")->get<Button>()->setEnabled(true);
    w.findByPath("HUD")->setActive(false);
    EXPECT_FALSE(resolvePath(w, "=TestRecorder.Poke", error)) << "nor one below a switched-off canvas";
}

TEST_F(DriverOnScene, ReportsEachLineAndEndsWithTheTotals) {
    // Pump 1 goes from 1 to 5 through Add 4, and the press raises Pump 2 from 2 to 3. The later
    // expectation of 6 fails because Pump 1 still stands at 5. The lines after the first failure
    // keep running: the final wait passes although the five lines before it fail.
    const std::string script =
        "# a comment and a blank line are not counted\n"
        "\n"
        "field-expect @TestRecorder.count 1\n"
        "call @TestRecorder TestRecorder.Add 4\n"
        "field-expect @TestRecorder.count 5\n"
        "press =TestRecorder.Poke\n"
        "field-expect \"Station/Pump 2.count\" 3\n"
        "text-expect HUD/Shown \"Go\"\n"
        "active-expect Office false\n"
        "count-expect Pump 2\n"
        "jump-around 3\n"
        "text-expect HUD/Shown \"Go\n"
        "field-expect @TestRecorder.count 6\n"
        "call @TestRecorder TestRecorder.Add many\n"
        "press HUD/Hidden\n"
        "wait 0.5\n";
    std::ostringstream out;
    Driver driver(host, kFrame, out);
    const int failed = driver.run(script);
    EXPECT_EQ(failed, 5);
    EXPECT_EQ(driver.passed(), 9);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Fourteen of the sixteen script lines count, each gives one result line, and the totals make
    // the fifteenth.
    ASSERT_EQ(lines.size(), 15u) << out.str();
    EXPECT_EQ(lines.back(), "9 passed, 5 failed");
    for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 16})
        EXPECT_EQ(out.str().find("FAIL " + std::to_string(n) + ":"), std::string::npos) << n;
    for (int n : {11, 12, 13, 14, 15})
        EXPECT_NE(out.str().find("FAIL " + std::to_string(n) + ":"), std::string::npos) << n;
    EXPECT_NE(out.str().find("FAIL 11: jump-around 3  -- unknown command jump-around"), std::string::npos);
    EXPECT_NE(out.str().find("FAIL 12: "), std::string::npos);
    EXPECT_NE(out.str().find("does not parse"), std::string::npos);
    EXPECT_NE(out.str().find("not shown"), std::string::npos);
    // The press is a real tap (finger down in one frame, up in the next): two frames, then the
    // half second of the wait.
    EXPECT_NEAR(engine.time.time, 0.5f + 2 * kFrame, 1e-4f) << "wait ran half a second of frames";
}

TEST_F(DriverOnScene, ReloadStartsTheSceneAfreshAndKeepsTheStore) {
    // An ObjectRef and not a raw pointer, because the reload destroys the old scene: the link can
    // then still be asked and reads as null, where a raw pointer would dangle.
    ObjectRef oldPump(host.world().findByPath("Station/Pump 1"));
    std::ostringstream out;
    Driver driver(host, kFrame, out);
    // Add 4 brings the count to 5, so reading 1 after the reload proves the value came from the
    // scene file again. Visits was set before the reload and must still be 3 after it.
    EXPECT_EQ(driver.run("call @TestRecorder TestRecorder.Add 4\n"
                         "key-set Visits int 3\n"
                         "wait 0.1\n"
                         "reload\n"
                         "field-expect @TestRecorder.count 1\n"
                         "key-expect Visits 3\n"
                         "log-expect \"Scene reloaded\"\n"),
              0)
        << out.str();
    EXPECT_EQ(host.reloadCount(), 1);
    EXPECT_EQ(oldPump.get(), nullptr) << "a link into the old scene reads as empty";
    EXPECT_NE(host.world().findByPath("Station/Pump 1"), nullptr);

    // The request alone reloads nothing; the host carries it out within the next frame() call and
    // clears the flag, which is why a frame has to run before the checks.
    host.world().requestReload();
    host.frame(kFrame);
    EXPECT_EQ(host.reloadCount(), 2) << "a reload the game asks for happens right after the frame";
    EXPECT_FALSE(host.world().reloadRequested());
}

// Runs several operations in turn when its button is tapped (as the game's multi-action buttons do).
class TestSequence : public Behaviour {
    RS_COMPONENT(TestSequence)
public:
    // Read from the scene as plain names. The path lookup compares against these, so a button is
    // found by an operation its target lists as well as by its own.
    std::vector<std::string> operations;
    // Empty because the test only looks buttons up and never presses one.
    void Run() {}
};

TEST(DriverButtons, AButtonRunningSeveralOperationsIsFoundByEachOfThem) {
    // The static makes the registration run once per process, even when the test is repeated. It
    // must come before the host starts, as the scene names TestSequence.
    static const bool registered = [] {
        fixture::registerTestTypes();
        TypeRegistry::instance().add<TestSequence>().field("operations", &TestSequence::operations).op("Run", &TestSequence::Run);
        return true;
    }();
    (void)registered;
    fixture::TempAssets assets;
    assets.write("scenes/buttons.json", R"({"objects": [
      {"id": "seq", "name": "Sequence", "components": [{"type": "TestSequence", "operations": ["TestRecorder.Poke", "TestRecorder.Add"]}]},
      {"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"id": "ok", "name": "Ok", "components": [{"type": "Button", "target": "seq", "operation": "TestSequence.Run", "text": "OK"}]}
      ]}
    ]})");
    Engine engine;
    GameHost host(engine, assets.dir().string(), "scenes/buttons.json");
    host.start();
    std::string error;
    // The first path matches the button's own operation, the other two only match through the
    // target's list. The scene holds no TestRecorder at all, so the match is by name and needs no
    // such component.
    for (const char* path : {"=TestSequence.Run", "=TestRecorder.Poke", "=TestRecorder.Add"}) {
        SCOPED_TRACE(path);
        auto t = resolvePath(host.world(), path, error);
        ASSERT_TRUE(t) << error;
        EXPECT_EQ(t->object->path(), "HUD/Ok");
    }
    EXPECT_FALSE(resolvePath(host.world(), "=TestRecorder.Nothing", error)) << "an operation it does not run";
    host.world().findByPath("HUD")->setActive(false);
    EXPECT_FALSE(resolvePath(host.world(), "=TestRecorder.Poke", error)) << "nor when it is not shown";
}

// A wait that is not a finite, non-negative time inside the run is a failed line that runs no
// frames, and a failure shows its numbers whole.
TEST_F(DriverOnScene, WaitsTakeOnlyATimeThatFitsTheRunAndFailuresShowNumbersWhole) {
    struct Case {
        const char* line;
        const char* why;  // the failure's gist, or nullptr when the line passes
    };
    // 1e999 overflows a double and is refused as not finite, whereas 1e308 is still finite and is
    // refused for its length. A trailing unit, as in 2s, also makes the number invalid. Rate is
    // stored as a float but has to be shown as 0.1, without the digits a float adds when widened.
    const Case cases[] = {
        {"wait 0.25", nullptr},
        {"wait 0", nullptr},
        {"wait inf", "not a finite number"},
        {"wait -inf", "not a finite number"},
        {"wait nan", "not a finite number"},
        {"wait 1e999", "not a finite number"},
        {"wait 2s", "not a finite number"},
        {"wait -0.5", "cannot be negative"},
        {"wait 1e308", "does not fit the run"},
        {"wait 100001", "does not fit the run"},
        {"wait-until 1e12 field-expect @TestRecorder.count 1", "does not fit the run"},
        {"wait-until nan field-expect @TestRecorder.count 1", "not a finite number"},
        {"wait-until 0.1 field-expect @TestRecorder.count 1", nullptr},
        {"wait-until 0.05 field-expect @TestRecorder.count 1451010", "still not after 0.05 s: value is 1, expected 1451010"},
        {"key-expect Balance 1451009", "value is 1451010, expected 1451009"},
        {"key-expect Rate 0.5", "value is 0.1, expected 0.5"},
    };
    std::ostringstream setup;
    // The keys live in the host's store and not in the driver, so the fresh driver made for each
    // row below still sees them.
    ASSERT_EQ(Driver(host, kFrame, setup).run("key-set Balance int 1451010\nkey-set Rate float 0.1\n"), 0) << setup.str();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        std::ostringstream out;
        Driver driver(host, kFrame, out);
        const std::uint64_t before = engine.time.frameCount;
        const int failed = driver.run(std::string(k.line) + "\n");
        if (!k.why) {
            EXPECT_EQ(failed, 0) << out.str();
            continue;
        }
        EXPECT_EQ(failed, 1);
        EXPECT_NE(out.str().find(k.why), std::string::npos) << out.str();
        // A stream's default six significant digits would turn 1451010 into 1.45101e+06; looking
        // for "e+" catches that in any failure message.
        EXPECT_EQ(out.str().find("e+"), std::string::npos) << out.str();
        // A wait-until that gives up has already run its frames, so this row is exempt from the
        // frame count check. The other failures must leave the count as it was.
        if (std::string_view(k.why).starts_with("still")) continue;
        EXPECT_EQ(engine.time.frameCount, before) << "a refused line runs no frames";
    }
}

// Moves about at random each frame and step, and now and then copies the template or removes
// a copy, so the end state depends on every draw.
class TestWanderer : public Behaviour {
    RS_COMPONENT(TestWanderer)
public:
    // Left unset on object B and on the template itself, so only A makes copies, and a copy
    // wanders without making further ones.
    ObjectRef templateObject;
    float reach = 1;
    std::vector<ObjectRef> copies;

    void onFrame() override {
        // Braces guarantee that the x draw happens before the z draw. With a parenthesised call
        // the order would be up to the compiler, and the same seed could give different paths. The
        // step is a speed: with reach 2, one frame of 1/60 s moves at most about 0.033 m along
        // each axis.
        Vec3 step{random().range(-reach, reach), 0, random().range(-reach, reach)};
        object().setPosition(object().position() + step * time().deltaTime);
        // The template is tested first, so a wanderer without one makes no draw here. A
        // whole-number range leaves out its upper end, as the index draw below relies on, so this
        // is a chance of 1 in 20 per frame.
        if (GameObject* tpl = templateObject.get(); tpl && random().range(0, 20) == 0) {
            GameObject& c = world().copy(*tpl, object().position(), Quat::euler({0, random().range(0.0f, 360.0f), 0}));
            c.setActive(true);
            copies.push_back(&c);
        }
        // The empty check comes first, so no index is ever drawn from an empty list and no random
        // number is used up for it.
        if (!copies.empty() && random().range(0, 30) == 0) {
            const int i = random().range(0, static_cast<int>(copies.size()));
            // The link may already read as null; its entry is erased either way, so the list
            // cannot keep dead links that were picked.
            if (GameObject* c = copies[static_cast<std::size_t>(i)].get()) c->remove();
            copies.erase(copies.begin() + i);
        }
    }
    // Draws from random() like the frame code does, so the order in which steps and frames
    // alternate also shapes the end state.
    void onPhysicsStep() override { object().rotateLocal({0, 1, 0}, random().range(-5.0f, 5.0f)); }
};

constexpr const char* kWanderScene = R"({"objects": [
  {"id": "a", "name": "A", "components": [{"type": "TestWanderer", "templateObject": "tpl", "reach": 2}]},
  {"id": "b", "name": "B", "position": [5, 0, 0], "components": [{"type": "TestWanderer", "reach": 0.5}]},
  {"id": "tpl", "name": "Crate", "active": false, "template": true,
   "components": [{"type": "TestWanderer", "reach": 3}, {"type": "TestRecorder", "count": 1}]}
]})";

// Positions and rotations of every object, in scene order, plus the number of objects.
std::uint64_t stateHash(const World& world) {
    std::uint64_t h = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the values count, so the same values met in
    // another order give another hash. Unsigned overflow simply wraps.
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    world.forEachObject([&](GameObject& o) {
        // Without the cast, a character above 127 would be negative where char is signed and would
        // widen to a different 64-bit value.
        for (char ch : o.path()) mix(static_cast<unsigned char>(ch));
        const Vec3 p = o.position();
        const Quat q = o.rotation();
        // The raw bits are mixed, with no tolerance: a difference in the last bit of one
        // coordinate changes the hash, and so does 0 against -0.
        for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) mix(std::bit_cast<std::uint32_t>(f));
        mix(o.activeInHierarchy());
        if (auto* w = o.get<TestWanderer>()) mix(w->copies.size());
    });
    mix(world.objectCount());
    return h;
}

std::uint64_t runSeeded(std::uint64_t seed, int frames, std::size_t* objects = nullptr) {
    // Runs once although the function is called several times in one test, so the type is added to
    // the shared registry a single time.
    static const bool registered = [] {
        fixture::registerTestTypes();
        TypeRegistry::instance()
            .add<TestWanderer>()
            .field("templateObject", &TestWanderer::templateObject)
            .field("reach", &TestWanderer::reach);
        return true;
    }();
    (void)registered;
    // Assets, engine and host are new in each call, so one run cannot pass scene state or random
    // state on to the next.
    fixture::TempAssets assets;
    assets.write("scenes/wander.json", kWanderScene);
    Engine engine;
    // Seeded before the host starts, so that a draw made while the scene starts would also follow
    // the seed.
    engine.random.reseed(seed);
    GameHost host(engine, assets.dir().string(), "scenes/wander.json");
    host.start();
    for (int i = 0; i < frames; ++i) host.frame(kFrame);
    if (objects) *objects = host.world().objectCount();
    return stateHash(host.world());
}

TEST(DriverDeterminism, TwoRunsWithTheSameSeedEndInTheSameState) {
    std::size_t objects = 0;
    // 600 frames are ten seconds of play, and at 1 in 20 per frame A makes about 30 copies on
    // average, enough for creation and removal to both take part.
    const std::uint64_t first = runSeeded(7, 600, &objects);
    EXPECT_GT(objects, 4u) << "the run should have made copies";
    EXPECT_EQ(runSeeded(7, 600), first);
    // Guards the comparison above: a hash that ignored the state would also be equal for two runs
    // with the same seed.
    EXPECT_NE(runSeeded(8, 600), first) << "the hash does not depend on the seed";
}

}  // namespace
}  // namespace rs
