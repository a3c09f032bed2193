// The look-at doors on the real templates: the open and close prompts by the look-at rule and
// the door's state, the eight operations with their sounds and clips, the prompt pause after
// each press, and the toilet door that swings into its booth.
#include "game/world/TuvaletDoor.h"

#include <gtest/gtest.h>

#include <string>

#include "AmbienceFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace game::world_test {
namespace {

// A bare door at the origin facing -z, a box beside it and the main camera in front of it,
// looking away.
const char* kDoorScene = R"({"objects": [
  {"id": "eye", "name": "Eye", "position": [0, 1.5, -2], "rotation": [0, 180, 0], "components": [{"type": "Camera", "isMain": true}]},
  {"id": "box", "name": "Box", "position": [1.6, 1.2, -0.5], "components": [{"type": "BoxCollider", "size": [0.6, 0.6, 0.6]}]},
  {"id": "door", "prefab": "world_door"}
]})";

class LookAtDoorTest : public AmbienceWorld {
protected:
    TuvaletDoor* door = nullptr;
    const rs::Vec3 eyeAt{0, 1.5f, -2};

    void loadDoor(const char* scene = kDoorScene, const char* doorId = "door") {
        load(scene);
        door = &component<TuvaletDoor>(doorId);
        frame();
    }
    // Stands the camera at `from` looking at `at`, then runs one frame.
    void look(rs::Vec3 from, rs::Vec3 at) {
        rs::GameObject& eye = object("eye");
        eye.setPosition(from);
        eye.setRotation(rs::Quat::lookRotation(at - from));
        frame();
    }
    rs::Vec3 leaf() { return door->obje->position(); }
    bool openShown() { return door->uiCanvas->activeSelf(); }
    bool closeShown() { return door->uiCanvas2->activeSelf(); }
    void call(const std::string& op) {
        const rs::OperationInfo* info = rs::TypeRegistry::instance().find("TuvaletDoor")->operation(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(*door, "");
    }
};

TEST_F(LookAtDoorTest, TheOpenPromptFollowsTheLookAtRuleWhileTheDoorIsShut) {
    loadDoor();
    EXPECT_FALSE(openShown());
    EXPECT_FALSE(closeShown());
    struct Look {
        const char* what;
        rs::Vec3 from, at;
        bool shown, looking;
    };
    const rs::Vec3 sky = eyeAt + rs::Vec3{0, 5, 1};
    const Look looks[] = {
        {"at the door from 2 m", eyeAt, leaf(), true, true},
        {"past it into the sky", eyeAt, sky, true, true},
        {"at the box beside it", eyeAt, object("box").position(), false, false},
        {"into the sky again", eyeAt, sky, false, false},
        {"back at the door", eyeAt, leaf(), true, true},
        {"at the door from 3.5 m", {0, 1.5f, -3.5f}, leaf(), false, false},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.what);
        look(l.from, l.at);
        EXPECT_EQ(openShown(), l.shown);
        EXPECT_FALSE(closeShown());
        EXPECT_EQ(door->looking(), l.looking);
    }
}

TEST_F(LookAtDoorTest, EachOperationPlaysItsSoundAndClipAndSetsTheDoorState) {
    struct Case {
        const char* op;
        int sound;  // 0 the opening sound, 1 the closing sound
        const char* clip;
        bool open;
    };
    const Case cases[] = {
        {"OpenDoor", 0, "TuvaletDoorOpen", true},         {"CloseDoor", 1, "TuvaletDoorClose", false},
        {"EvOpenDoor", 0, "EvDoorOpen", true},            {"EvCloseDoor", 1, "EvDoorClose", false},
        {"BenzinDoor1Open", 0, "BenzinDoorNew1Ac", true}, {"BenzinDoor1Close", 1, "BenzinDoorNew1", false},
        {"BenzinDoor2Open", 0, "BenzinDoorNew2Ac", true}, {"BenzinDoor2Close", 1, "BenzinDoorNew2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        loadDoor();
        door->kapiOk = !c.open;
        call(c.op);
        EXPECT_EQ(component<rs::AudioSource>("door", c.sound).playCount(), 1);
        EXPECT_EQ(component<rs::AudioSource>("door", 1 - c.sound).playCount(), 0);
        EXPECT_EQ(door->openDoorAnim->currentClip(), c.clip);
        EXPECT_EQ(door->kapiOk, c.open);
        EXPECT_TRUE(door->genelOk);
    }
}

TEST_F(LookAtDoorTest, AfterOpeningBothPromptsPauseThenTheClosePromptShowsOnTheOpenLeaf) {
    loadDoor();
    look(eyeAt, leaf());
    ASSERT_TRUE(openShown());
    door->OpenDoor();
    frame();
    EXPECT_FALSE(openShown());
    EXPECT_FALSE(closeShown());
    run(1.0f);  // the pause is over and the leaf has swung in
    ASSERT_FALSE(door->genelOk);
    look(eyeAt, leaf());
    EXPECT_FALSE(openShown());
    EXPECT_TRUE(closeShown());

    // Out of reach, an open door hides its close prompt and leaves the open prompt alone.
    door->uiCanvas->setActive(true);
    look({0, 1.5f, -6}, leaf());
    EXPECT_FALSE(closeShown());
    EXPECT_TRUE(openShown());
}

TEST_F(LookAtDoorTest, ThePromptPauseLastsThreeTenthsOfASecond) {
    loadDoor();
    look(eyeAt, leaf());
    door->CloseDoor();  // on a shut door: the clip plays again and the door stays shut
    run(0.28f);
    EXPECT_TRUE(door->genelOk);
    EXPECT_FALSE(openShown());
    run(0.04f);
    EXPECT_FALSE(door->genelOk);
    frame();
    EXPECT_TRUE(openShown());
}

TEST_F(LookAtDoorTest, OpeningAnOpenDoorPlaysItAgainAndLeavesItOpen) {
    loadDoor();
    door->OpenDoor();
    run(1);
    door->OpenDoor();
    EXPECT_EQ(component<rs::AudioSource>("door", 0).playCount(), 2);
    EXPECT_EQ(door->openDoorAnim->playCount(), 2);
    EXPECT_TRUE(door->kapiOk);
}

TEST_F(LookAtDoorTest, TheToiletDoorSwingsIntoTheBoothAndBack) {
    loadDoor(R"({"objects": [
      {"id": "eye", "name": "Eye", "position": [0, 1.5, -4], "components": [{"type": "Camera", "isMain": true}]},
      {"id": "toilet", "prefab": "world_toilet"}]})",
             "toilet/door");
    const float shutZ = leaf().z;
    door->OpenDoor();
    run(1);
    EXPECT_GT(leaf().z, shutZ + 0.4f);
    door->CloseDoor();
    run(1);
    EXPECT_NEAR(leaf().z, shutZ, 0.01f);
}

TEST_F(LookAtDoorTest, ADoorWithoutItsPartsSaysSoOnceAndStillKeepsItsState) {
    load(R"({"objects": [
      {"id": "eye", "name": "Eye", "components": [{"type": "Camera", "isMain": true}]},
      {"id": "door", "name": "Door", "components": [{"type": "TuvaletDoor"}]}]})");
    door = &component<TuvaletDoor>("door");
    frame();
    door->OpenDoor();
    run(0.5f);
    door->CloseDoor();
    run(0.5f);
    EXPECT_FALSE(door->kapiOk);
    for (const char* field : {"obje", "uiCanvas", "uiCanvas2", "openDoorAnim", "DoorOpenSes", "DoorCloseSes"})
        EXPECT_EQ(rs::log::historyCount(std::string("TuvaletDoor: ") + field + " is not linked"), 1) << field;
}

TEST_F(LookAtDoorTest, WithoutAMainCameraTheDoorSaysSoOnceAndShowsNothing) {
    loadDoor(R"({"objects": [{"id": "door", "prefab": "world_door"}]})");
    run(1);
    EXPECT_FALSE(openShown());
    EXPECT_FALSE(closeShown());
    EXPECT_EQ(rs::log::historyCount("TuvaletDoor: the scene has no main camera"), 1);
}

}  // namespace
}  // namespace game::world_test
