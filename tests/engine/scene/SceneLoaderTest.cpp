// The scene loader: objects, fields and links from scene text; bad data reported with the file,
// the object path and the field, never a crash; template instances with overrides; the lint.
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestTypes.h"

namespace rs {
namespace {

using fixture::TestNeedsLinks;
using fixture::TestRecorder;

// Each test gets its own Engine and World, built anew by gtest. The engine is declared before the
// world because the world is constructed from it, and members are destroyed in reverse order.
class SceneLoading : public ::testing::Test {
protected:
    // The scene text names components by class, such as "TestRecorder", so the test types have to
    // be registered before a loader meets them.
    void SetUp() override { fixture::registerTestTypes(); }
    TestRecorder& rec(const std::string& path) {
        GameObject* o = world.findByPath(path);
        if (!o) ADD_FAILURE() << "no object at " << path;
        return *o->get<TestRecorder>();
    }
    Engine engine;
    World world{engine};
};

// One scene puts a value of each kind through the loader, then follows the links both down and up
// the tree. The pump's fields name "nozzle" before the child appears in the text, so links can
// only be settled once the objects they name exist.
TEST_F(SceneLoading, BuildsObjectsWithTheirTransformsFieldsAndLinks) {
    // loadText takes the scene from the string itself; the last argument is just the name that
    // error messages open with.
    SceneLoader("").loadText(world, R"({"objects": [
      {"id": "pump", "name": "Pump", "tag": "Pump", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
       "components": [{"type": "TestRecorder", "count": 3, "speed": 1.5, "flag": true, "note": "ş",
                       "offset": [1, 0, 0], "tint": [1, 0, 0], "other": "nozzle", "peer": "nozzle@1",
                       "targets": ["nozzle", null], "peers": ["pump", "nozzle"], "words": ["x"],
                       "weights": [1, 2.5]},
                      {"type": "TestRecorder", "enabled": false}],
       "children": [{"id": "nozzle", "name": "Nozzle", "active": false,
                     "components": [{"type": "TestRecorder", "peer": "pump"}, {"type": "TestRecorder"}]}]},
      {"id": "empty"}
    ]})",
                             "fields.json");
    GameObject* pump = world.findById("pump");
    // Fatal on purpose: the lines below dereference the pointer, so carrying on with a null one
    // would crash the whole test program instead of failing this test.
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->name(), "Pump");
    EXPECT_EQ(pump->tag(), "Pump");
    EXPECT_EQ(pump->localPosition(), (Vec3{1, 2, 3}));
    // A turn of 90 degrees about the y axis points forward along +x. The comparison is approximate
    // because the rotation goes through floating-point trigonometry.
    EXPECT_NEAR(pump->forward().x, 1, 1e-5f);
    // A scale given as a single number applies to all three axes: 2 becomes (2, 2, 2).
    EXPECT_EQ(pump->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(world.findById("empty")->name(), "empty") << "the id names an object without a name";

    // Paths are built from names and ids are separate, so "Pump/Nozzle" is the object whose id is
    // "nozzle". The lookup must also find it while it is inactive.
    GameObject* nozzle = world.findByPath("Pump/Nozzle");
    ASSERT_NE(nozzle, nullptr);
    EXPECT_FALSE(nozzle->activeSelf());
    auto recorders = pump->getAll<TestRecorder>();
    // Two components of one class on one object are kept apart and in the order of the text. The
    // disabled one is still attached and still counted.
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_FALSE(recorders[1]->enabled());
    const TestRecorder& r = *recorders[0];
    EXPECT_EQ(r.count, 3);
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.note, "ş");
    EXPECT_EQ(r.offset, (Vec3{1, 0, 0}));
    // A colour written with three numbers gets an alpha of 1.
    EXPECT_EQ(r.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.other.get(), nozzle);
    // The number after @ counts from zero among the components of the field's class on that
    // object. The nozzle has two recorders, so "nozzle@1" is index 1; without a suffix, as in
    // "peers" below, the link goes to the first.
    EXPECT_EQ(r.peer.get(), nozzle->getAll<TestRecorder>()[1]) << "id@1 is the second of the class";
    // A null in a link array keeps its place as an unset link, so ["nozzle", null] gives two
    // entries and later indices do not shift.
    ASSERT_EQ(r.targets.size(), 2u);
    EXPECT_EQ(r.targets[0].get(), nozzle);
    EXPECT_FALSE(r.targets[1].isSet());
    ASSERT_EQ(r.peers.size(), 2u);
    EXPECT_EQ(r.peers[0].get(), recorders[0]);
    EXPECT_EQ(r.peers[1].get(), nozzle->get<TestRecorder>());
    EXPECT_EQ(r.words, (std::vector<std::string>{"x"}));
    EXPECT_EQ(r.weights, (std::vector<float>{1, 2.5f}));
    // The nozzle's first recorder links to "pump", its own parent, so resolving must cope with a
    // cycle: the pump links down to the nozzle as well.
    EXPECT_EQ(nozzle->get<TestRecorder>()->peer.get(), recorders[0]) << "a link back up the tree";
}

// Builds the deeply nested inputs below. The space is reserved once, so 300,000 appended pieces do
// not make the string grow step by step.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Each case is a scene with a single fault. The load has to throw a SceneError whose message opens
// with the file name and contains the listed fragments, so that whoever edits the scene can find
// the spot.
TEST_F(SceneLoading, ReportsBadDataWithTheFileTheObjectPathAndTheField) {
    // One component on Station/Pump, next to an object "s" without a recorder.
    const auto pumpWith = [](const std::string& component) {
        // The objects have the ids "s" and "p" but the names "Station" and "Pump". Expecting
        // "Station/Pump" therefore proves that messages use the path of names and not the ids.
        return R"({"objects": [{"id": "s", "name": "Station", "children": [{"id": "p", "name": "Pump",
            "components": [)" +
               component + "]}]}]}";
    };
    // "what" labels the case in the test output. "mentions" are fragments that must all occur in
    // the message, in no particular order, which leaves the wording free to change.
    struct Case {
        const char* what;
        std::string scene;
        std::vector<std::string> mentions;
    };
    // The range cases fail at different limits: 1e999 does not fit a double, 1e300 fits a double
    // but not a float (about 3.4e38), and 3000000000 is a whole number above the largest 32-bit
    // int, 2147483647. For the link to "s" the object exists but has no TestRecorder, so the
    // message must quote 's' and not just call the link dangling. In the duplicate id case the
    // path is that of the second object, the one that repeats the id.
    const std::vector<Case> cases = {
        {"unknown class", pumpWith(R"({"type": "NoSuchClass"})"), {"Station/Pump", "type", "NoSuchClass"}},
        {"unknown field", pumpWith(R"({"type": "TestRecorder", "nope": 1})"), {"Station/Pump", "TestRecorder.nope"}},
        {"text for an integer",
         pumpWith(R"({"type": "TestRecorder", "count": "three"})"),
         {"Station/Pump", "TestRecorder.count"}},
        {"fraction for an integer",
         pumpWith(R"({"type": "TestRecorder", "count": 1.5})"),
         {"Station/Pump", "TestRecorder.count"}},
        {"number for a text",
         pumpWith(R"({"type": "TestRecorder", "note": 4})"),
         {"Station/Pump", "TestRecorder.note"}},
        {"short vector",
         pumpWith(R"({"type": "TestRecorder", "offset": [1, 2]})"),
         {"Station/Pump", "TestRecorder.offset"}},
        {"number in a link array",
         pumpWith(R"({"type": "TestRecorder", "targets": ["s", 3]})"),
         {"Station/Pump", "TestRecorder.targets"}},
        {"dangling link",
         pumpWith(R"({"type": "TestRecorder", "other": "ghost"})"),
         {"Station/Pump", "TestRecorder.other", "ghost"}},
        {"dangling component link",
         pumpWith(R"({"type": "TestRecorder", "peer": "ghost"})"),
         {"Station/Pump", "TestRecorder.peer", "ghost"}},
        {"link to an object without the class",
         pumpWith(R"({"type": "TestRecorder", "peer": "s"})"),
         {"Station/Pump", "TestRecorder.peer", "'s'"}},
        {"enabled that is not a bool",
         pumpWith(R"({"type": "TestRecorder", "enabled": 1})"),
         {"Station/Pump", "TestRecorder.enabled"}},
        {"duplicate id",
         R"({"objects": [{"id": "s", "name": "Station", "children": [{"id": "s", "name": "Pump"}]}]})",
         {"Station/Pump", "id", "'s'"}},
        {"id that is not a text", R"({"objects": [{"id": 5, "name": "Pump"}]})", {"id"}},
        {"name that is not a text", R"({"objects": [{"id": "p", "name": 5}]})", {"name"}},
        {"active that is not a bool",
         R"({"objects": [{"id": "p", "name": "Pump", "active": "yes"}]})",
         {"Pump", "active"}},
        {"children that are not an array",
         R"({"objects": [{"id": "p", "name": "Pump", "children": {}}]})",
         {"Pump", "children"}},
        {"component without a type",
         R"({"objects": [{"id": "p", "name": "Pump", "components": [{"count": 1}]}]})",
         {"Pump", "type"}},
        // Numbers beyond what the field holds: 1e999 is beyond even a double.
        {"1e999 for a number",
         pumpWith(R"({"type": "TestRecorder", "speed": 1e999})"),
         {"Station/Pump", "TestRecorder.speed", "too large"}},
        {"-1e999 in a vector",
         pumpWith(R"({"type": "TestRecorder", "offset": [0, -1e999, 0]})"),
         {"Station/Pump", "TestRecorder.offset", "too large"}},
        {"1e300 for a float", pumpWith(R"({"type": "TestRecorder", "speed": 1e300})"), {"TestRecorder.speed", "too large"}},
        {"integer beyond an int",
         pumpWith(R"({"type": "TestRecorder", "count": 3000000000})"),
         {"Station/Pump", "TestRecorder.count", "too large"}},
        {"1e999 in a number array",
         pumpWith(R"({"type": "TestRecorder", "weights": [1, 1e999]})"),
         {"TestRecorder.weights", "too large"}},
        {"1e999 in a position", R"({"objects": [{"id": "p", "name": "Pump", "position": [1e999, 0, 0]}]})", {"Pump", "position", "too large"}},
        // Nesting deep enough to overflow the stack of a recursive reader is refused up front.
        {"60,000 nested children",
         R"({"objects": [)" + repeat(R"({"children": [)", 60000) + repeat("]}", 60000) + "]}",
         {"nested deeper than", "line 1"}},
        {"300,000 nested arrays in a field",
         pumpWith(R"({"type": "TestRecorder", "weights": )" + repeat("[", 300000) + repeat("]", 300000) + "}"),
         {"nested deeper than"}},
        {"malformed JSON", R"({"objects": [{"id": "p", "name": "Pump",]})", {"JSON"}},
        {"no objects array", "[1, 2, 3]", {"objects"}},
        {"empty text", "", {"JSON"}},
    };
    // Failures inside the loop are non-fatal, so one bad case does not hide the ones after it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new engine and world for each case: the scenes reuse the ids "s" and "p", and whatever
        // an aborted load leaves in its world must not affect the next case.
        Engine e;
        World w(e);
        // Reaching the line after the load means that the bad data was accepted, which is itself
        // the failure.
        try {
            SceneLoader("").loadText(w, k.scene, "bad.json");
            ADD_FAILURE() << "loaded without complaint";
        } catch (const SceneError& err) {
            const std::string message = err.what();
            // rfind with position 0 can match only at the very start, so this checks for a prefix:
            // the message must begin with "bad.json".
            EXPECT_EQ(message.rfind("bad.json", 0), 0u) << message;
            for (const auto& m : k.mentions)
                EXPECT_NE(message.find(m), std::string::npos) << message << "\nlacks: " << m;
        } catch (const std::exception& err) {
            // An exception of another type, for instance one thrown by a standard conversion,
            // would escape callers that catch only SceneError. It is caught here so that it fails
            // its own case and the remaining ones still run.
            ADD_FAILURE() << "threw something other than SceneError: " << err.what();
        }
    }
}

// Nothing is written to the temporary folder, so the file cannot exist. The message has to contain
// the path as the caller gave it, relative to the asset folder.
TEST_F(SceneLoading, ReportsAMissingSceneFileByName) {
    fixture::TempAssets assets;
    try {
        SceneLoader(assets.dir().string()).load(world, "scenes/missing.json");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const SceneError& err) {
        EXPECT_NE(std::string(err.what()).find("scenes/missing.json"), std::string::npos) << err.what();
    }
}

// A pump template: a root with a recorder linking to its nozzle and to a scene object "yard".
constexpr const char* kPumpPrefab = R"({"id": "root", "name": "PumpBody",
  "components": [{"type": "TestRecorder", "count": 1, "other": "nozzle", "peer": "yard"}],
  "children": [{"id": "nozzle", "name": "Nozzle",
                "components": [{"type": "TestRecorder", "note": "plain", "other": "root"}]}]})";

// Two instances of one template stand side by side, the first nearly plain and the second with
// overrides. Checking both shows that the overrides of one do not leak into the other or into the
// template.
TEST_F(SceneLoading, InstancesTemplatesWithOverrides) {
    fixture::TempAssets assets;
    assets.write("prefabs/pump.json", kPumpPrefab);
    // "prefab": "pump" refers to prefabs/pump.json under the asset folder. The keys of "set" are
    // ids as written inside the template, so the root is addressed as "root" although its id in
    // the scene is "pump2".
    assets.write("scenes/station.json", R"({"objects": [
      {"id": "yard", "name": "Yard", "components": [{"type": "TestRecorder"}]},
      {"id": "pump1", "prefab": "pump", "position": [5, 0, 0]},
      {"id": "pump2", "prefab": "pump", "name": "Diesel", "tag": "Pump",
       "set": {"root": {"TestRecorder.count": 9},
               "nozzle": {"TestRecorder.note": "changed", "TestRecorder.other": "yard", "active": false}},
       "children": [{"id": "sign", "name": "Sign", "components": [{"type": "TestRecorder", "other": "pump2/nozzle"}]}]}
    ]})");
    SceneLoader(assets.dir().string()).load(world, "scenes/station.json");

    GameObject* p1 = world.findById("pump1");
    GameObject* p2 = world.findById("pump2");
    ASSERT_TRUE(p1 && p2);
    // The template's own root name, "PumpBody", is not used: an instance is called by its "name"
    // or, failing that, by its id.
    EXPECT_EQ(p1->name(), "pump1") << "an instance without a name takes its id";
    EXPECT_EQ(p2->name(), "Diesel");
    EXPECT_EQ(p2->tag(), "Pump");
    EXPECT_EQ(p1->localPosition(), (Vec3{5, 0, 0}));
    // An object inside a template gets the instance's id as a prefix: "nozzle" becomes
    // "pump1/nozzle" and "pump2/nozzle". This is what lets a template be used twice without a
    // duplicate id.
    GameObject* n1 = world.findById("pump1/nozzle");
    GameObject* n2 = world.findById("pump2/nozzle");
    ASSERT_TRUE(n1 && n2);
    EXPECT_EQ(n1->parent(), p1);
    EXPECT_EQ(n2->parent(), p2);

    const TestRecorder& r1 = *p1->get<TestRecorder>();
    EXPECT_EQ(r1.count, 1);
    // "nozzle" is looked up inside the instance first, which gives pump1/nozzle. "yard" is not an
    // id of the template, so the search moves on to the scene.
    EXPECT_EQ(r1.other.get(), n1) << "links inside an instance stay inside it";
    EXPECT_EQ(r1.peer.get(), world.findByPath("Yard")->get<TestRecorder>()) << "and reach scene ids";
    // "root" is the template's id for its top object, and inside this instance it still leads to
    // the object the scene knows as "pump1".
    EXPECT_EQ(n1->get<TestRecorder>()->other.get(), p1);
    EXPECT_EQ(n1->get<TestRecorder>()->note, "plain");
    EXPECT_TRUE(n1->activeSelf());

    // An override replaces only the field it names: count goes from 1 to 9, while the link to the
    // nozzle on the next line still comes from the template.
    EXPECT_EQ(p2->get<TestRecorder>()->count, 9);
    EXPECT_EQ(p2->get<TestRecorder>()->other.get(), n2);
    EXPECT_EQ(n2->get<TestRecorder>()->note, "changed");
    // An overridden link may name an object of the scene, here in place of the template's link to
    // its own root.
    EXPECT_EQ(n2->get<TestRecorder>()->other.get(), world.findByPath("Yard"));
    EXPECT_FALSE(n2->activeSelf());
    // The path uses the overridden name "Diesel", while the link of the sign uses the scene id
    // "pump2/nozzle".
    GameObject* sign = world.findByPath("Diesel/Sign");
    ASSERT_NE(sign, nullptr) << "the instance's own children are added to its root";
    EXPECT_EQ(sign->get<TestRecorder>()->other.get(), n2);
}

// The reel template contains an instance of the hose template, and the scene places two reels. Ids
// gain one prefix per level, so the tip is "r1/hose/tip" in one reel and "r2/hose/tip" in the
// other.
TEST_F(SceneLoading, NestsTemplatesWithIdsBelowTheirInstance) {
    fixture::TempAssets assets;
    assets.write("prefabs/hose.json", R"({"id": "h", "name": "Hose",
      "components": [{"type": "TestRecorder", "other": "root", "peer": "tip"}],
      "children": [{"id": "tip", "name": "Tip", "components": [{"type": "TestRecorder"}]}]})");
    assets.write("prefabs/reel.json", R"({"id": "root", "name": "Reel",
      "children": [{"id": "hose", "prefab": "hose", "set": {"tip": {"TestRecorder.note": "inner"}}}]})");
    // An override can reach through two levels by joining ids with a slash: "hose/tip" is the tip
    // of the hose instance inside the reel.
    assets.write("scenes/s.json", R"({"objects": [{"id": "r1", "prefab": "reel"},
      {"id": "r2", "prefab": "reel", "set": {"hose/tip": {"TestRecorder.count": 5}}}]})");
    SceneLoader(assets.dir().string()).load(world, "scenes/s.json");
    for (const char* reel : {"r1", "r2"}) {
        SCOPED_TRACE(reel);
        const std::string id = reel;
        GameObject* root = world.findById(id);
        GameObject* hose = world.findById(id + "/hose");
        GameObject* tip = world.findById(id + "/hose/tip");
        ASSERT_TRUE(root && hose && tip);
        // Path and id differ only in the last part. Neither the reel nor the hose instance has a
        // name, so they take the ids "r1" and "hose", while the tip keeps the name "Tip" from its
        // template.
        EXPECT_EQ(tip->path(), id + "/hose/Tip");
        // The hose template calls its own root "h", so "root" matches nothing there and is found
        // one level out, as the root of the reel.
        EXPECT_EQ(hose->get<TestRecorder>()->other.get(), root) << "an id the inner template lacks is found outside it";
        EXPECT_EQ(hose->get<TestRecorder>()->peer.get(), tip->get<TestRecorder>());
        EXPECT_EQ(tip->get<TestRecorder>()->note, "inner");
        // In r2 both overrides meet on the same object: the note set by the reel template and the
        // count of 5 set by the scene. In r1 the count is given nowhere and stays 0.
        EXPECT_EQ(tip->get<TestRecorder>()->count, id == "r2" ? 5 : 0);
    }
}

// With templates an error can come from two files. A fault in the instance or its overrides must
// name the scene, and a fault in the template's own content must name the template file.
TEST_F(SceneLoading, ReportsBadTemplateInstances) {
    struct Case {
        const char* what;
        const char* instance;
        std::vector<std::string> mentions;
    };
    // The path in a message is that of the instance in the scene: without a name the instance "p"
    // is called "p", so its nozzle is "p/Nozzle".
    const Case cases[] = {
        {"missing template", R"({"id": "p", "prefab": "nothere"})", {"prefabs/nothere.json"}},
        {"override of an unknown object",
         R"({"id": "p", "prefab": "pump", "set": {"ghost": {"active": false}}})",
         {"station.json", "ghost", "set"}},
        {"override of an unknown field",
         R"({"id": "p", "prefab": "pump", "set": {"nozzle": {"TestRecorder.nope": 1}}})",
         {"station.json", "p/Nozzle", "TestRecorder.nope"}},
        {"override of the wrong type",
         R"({"id": "p", "prefab": "pump", "set": {"root": {"TestRecorder.count": "x"}}})",
         {"station.json", "p", "TestRecorder.count"}},
        {"instance without an id", R"({"prefab": "pump"})", {"station.json", "id"}},
        {"template that includes itself", R"({"id": "p", "prefab": "loop"})", {"loop"}},
        {"bad field inside the template",
         R"({"id": "p", "prefab": "broken"})",
         {"prefabs/broken.json", "'p'", "TestRecorder.count"}},
        {"1e999 inside the template", R"({"id": "p", "prefab": "huge"})", {"prefabs/huge.json", "TestRecorder.speed", "too large"}},
    };
    fixture::TempAssets assets;
    assets.write("prefabs/pump.json", kPumpPrefab);
    // This template holds an instance of itself, so expanding it would never end by itself; the
    // loader has to notice the repetition and report it.
    assets.write("prefabs/loop.json", R"({"id": "r", "children": [{"id": "again", "prefab": "loop"}]})");
    assets.write("prefabs/broken.json", R"({"id": "b", "components": [{"type": "TestRecorder", "count": "x"}]})");
    assets.write("prefabs/huge.json", R"({"id": "h", "components": [{"type": "TestRecorder", "speed": 1e999}]})");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The scene file is overwritten for each case. The "yard" object with a recorder is there
        // because the pump template links to it; without it, a dangling link would be a second
        // fault in the cases that use the pump.
        assets.write("scenes/station.json",
                     std::string(R"({"objects": [{"id": "yard", "components": [{"type": "TestRecorder"}]}, )") +
                         k.instance + "]}");
        Engine e;
        World w(e);
        try {
            SceneLoader(assets.dir().string()).load(w, "scenes/station.json");
            ADD_FAILURE() << "loaded without complaint";
        } catch (const SceneError& err) {
            // The file differs from case to case, so it is checked as one of the fragments and not
            // as a prefix.
            for (const auto& m : k.mentions)
                EXPECT_NE(std::string(err.what()).find(m), std::string::npos) << err.what();
        }
    }
}

// A required link left out does not stop a scene from loading; finding it is the job of the lint,
// which returns one line of text per empty link.
TEST_F(SceneLoading, LintReportsEveryRequiredLinkLeftEmpty) {
    // "Ok" has both links and must not be listed. "Half" leaves one out. "None" omits its target
    // and sets its recorder to null, and the two count as equally empty. It also sits under an
    // inactive template, which the lint must not skip.
    SceneLoader("").loadText(world, R"({"objects": [
      {"id": "ok", "name": "Ok", "components": [{"type": "TestNeedsLinks", "target": "rec", "recorder": "rec"}]},
      {"id": "rec", "name": "Rec", "components": [{"type": "TestRecorder"}]},
      {"id": "half", "name": "Half", "components": [{"type": "TestNeedsLinks", "target": "rec"}]},
      {"id": "tpl", "name": "Template", "active": false, "template": true,
       "children": [{"id": "none", "name": "None", "components": [{"type": "TestNeedsLinks", "recorder": null}]}]}
    ]})",
                             "lint.json");
    // The whole vector is compared, so the order matters too: objects as they stand in the scene
    // and, within a component, target before recorder.
    EXPECT_EQ(lintScene(world), (std::vector<std::string>{"Half: TestNeedsLinks.recorder is empty",
                                                          "Template/None: TestNeedsLinks.target is empty",
                                                          "Template/None: TestNeedsLinks.recorder is empty"}));
}

TEST_F(SceneLoading, LintReportsALinkWhoseObjectWasRemoved) {
    SceneLoader("").loadText(world, R"({"objects": [
      {"id": "ok", "name": "Ok", "components": [{"type": "TestNeedsLinks", "target": "rec", "recorder": "rec"}]},
      {"id": "rec", "name": "Rec", "components": [{"type": "TestRecorder"}]}
    ]})",
                             "lint.json");
    // The scene starts without findings, so the entries counted at the end can come only from the
    // removal.
    EXPECT_TRUE(lintScene(world).empty());
    world.findById("rec")->remove();
    world.frame(1.0f / 60);
    // Both links of "Ok" pointed to "rec", one through target and one through recorder, so a
    // single removed object gives two entries. A frame is run between the removal and the lint.
    EXPECT_EQ(lintScene(world).size(), 2u);
}

}  // namespace
}  // namespace rs
