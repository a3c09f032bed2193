// The double door of the real depot template: the open and close buttons of its two zones, the
// hand-over a second after each press, the clips and sounds, and the leaves the clips swing.
#include "game/world/KapiKontrol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "AmbienceFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "game/world/KapiKontrolClose.h"

namespace game::world_test {
namespace {

// The tests load the depot template, move a player in and out of its trigger zones and press the
// door buttons by calling KapiOpen and KapiClose directly. A press starts both leaf clips and
// hides its button; a second later the pressed zone switches off and the other one on, so the two
// zones take turns. Results are read by object id from button and zone flags, clip names, play
// counts and leaf positions. Time moves only through frame, frames and run, so their order and
// lengths decide what each check sees.
const char* kDepotScene = R"({"objects": [
  {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -8],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]},
  {"id": "walker", "name": "Walker", "tag": "Yaya", "position": [6, 0, -8],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]},
  {"id": "depot", "prefab": "world_depot"}
]})";

class DoubleDoorTest : public AmbienceWorld {
protected:
    // The point in front lies inside both zones, so a player left there gets the other button
    // after each hand-over.
    const rs::Vec3 inFront{0, 0, -3}, away{0, 0, -8};

    void SetUp() override {
        load(kDepotScene);
        frame();
    }
    void put(const char* id, rs::Vec3 at) {
        object(id).setPosition(at);
        frame();  // the next physics step reports the zone
    }
    bool openButton() { return object("depot/openPrompt").activeSelf(); }
    bool closeButton() { return object("depot/closePrompt").activeSelf(); }
    bool openZoneOn() { return object("depot/openZone").activeSelf(); }
    bool closeZoneOn() { return object("depot/closeZone").activeSelf(); }
    rs::Animation& leaf(const char* id) { return component<rs::Animation>(std::string("depot/") + id); }
    // Both sounds sit on the depot object itself and are told apart by order: 0 for opening, 1 for
    // closing.
    rs::AudioSource& sound(int nth) { return component<rs::AudioSource>("depot", nth); }
    // Reads the hinge's first child, because a hinge that turns about its own origin stays in
    // place while the leaf below it moves.
    float leafZ(const char* hinge) { return object(std::string("depot/") + hinge).children()[0]->position().z; }
};

TEST_F(DoubleDoorTest, TheOpenButtonShowsOnlyWhileThePlayerIsInTheOpeningZone) {
    EXPECT_TRUE(openZoneOn());
    EXPECT_FALSE(closeZoneOn());
    EXPECT_FALSE(openButton());
    // The walker has the same capsule as the player but another tag. It stays in the zone from
    // here on, so it must not keep the button on when the player leaves either.
    put("walker", inFront);
    EXPECT_FALSE(openButton()) << "only the player counts";
    put("player", inFront);
    EXPECT_TRUE(openButton());
    put("player", away);
    EXPECT_FALSE(openButton());
    put("player", inFront);
    EXPECT_TRUE(openButton());
}

TEST_F(DoubleDoorTest, OpeningSwingsBothLeavesAndHandsOverToTheClosingZoneASecondLater) {
    put("player", inFront);
    // Taken before the press, while the leaf is still shut, as the base for the swing measured at
    // the end.
    const float shutZ = leafZ("hingeL");
    component<KapiKontrol>("depot/openZone").KapiOpen();
    EXPECT_EQ(leaf("hingeL").currentClip(), "KapiOpen1");
    EXPECT_EQ(leaf("hingeR").currentClip(), "KapiOpen2");
    EXPECT_EQ(sound(0).playCount(), 1);
    EXPECT_FALSE(openButton());

    // Leaving and coming back during the opening shows the open button again; no close button
    // comes before the hand-over.
    put("player", away);
    put("player", inFront);
    EXPECT_TRUE(openButton());
    // The two moves above have already used two frames of the second, so this stops just short of
    // the hand-over and the next 0.1 s passes it.
    run(0.9f);
    EXPECT_FALSE(closeButton());
    EXPECT_TRUE(openZoneOn());

    run(0.1f);
    EXPECT_TRUE(closeZoneOn());
    EXPECT_FALSE(openZoneOn());
    // The closing zone has only just been switched on; a physics step has to report the player in
    // it before its button can show.
    frame();
    EXPECT_TRUE(closeButton()) << "a player already standing in the closing zone is taken as entering it";
    EXPECT_GT(leafZ("hingeL"), shutZ + 0.4f) << "the leaves swing into the depot";
    EXPECT_GT(leafZ("hingeR"), shutZ + 0.4f);
}

TEST_F(DoubleDoorTest, ClosingSwingsTheLeavesBackAndSoundsAtTheHandOver) {
    put("player", inFront);
    component<KapiKontrol>("depot/openZone").KapiOpen();
    run(1.2f);
    ASSERT_TRUE(closeButton());
    // The door is already open here, so the leaf's own z cannot serve as the shut value. The
    // hinge's z does, which relies on a shut leaf lying level with its hinge to within 0.01.
    const float shutZ = object("depot/hingeL").position().z;

    component<KapiKontrolClose>("depot/closeZone").KapiClose();
    EXPECT_EQ(leaf("hingeL").currentClip(), "KapiClose1");
    EXPECT_EQ(leaf("hingeR").currentClip(), "KapiClose2");
    EXPECT_FALSE(closeButton());
    run(0.9f);
    EXPECT_EQ(sound(1).playCount(), 0) << "the closing sound waits for the hand-over";
    run(0.1f);
    EXPECT_EQ(sound(1).playCount(), 1);
    EXPECT_TRUE(openZoneOn());
    EXPECT_FALSE(closeZoneOn());
    frame();
    EXPECT_TRUE(openButton());
    EXPECT_NEAR(leafZ("hingeL"), shutZ, 0.01f);
}

TEST_F(DoubleDoorTest, AZoneWithoutItsPartsSaysSoOnceAndStillHandsOver) {
    load(R"({"objects": [
      {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, 0],
       "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]},
      {"id": "zone", "name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]},
                                                     {"type": "KapiKontrol"}]}]})");
    // The player stands inside the trigger from the start, so these frames also take the zone
    // through an entry with no button linked.
    frames(2);
    auto& zone = component<KapiKontrol>("zone");
    zone.KapiOpen();
    // A second press within the same second must neither repeat the log lines nor prevent the
    // hand-over.
    zone.KapiOpen();
    run(1.1f);
    // The zone switches itself off even though there is no other zone to switch on.
    EXPECT_FALSE(object("zone").activeSelf());
    for (const char* field : {"KapiAcButton", "kapi1", "kapi2", "kapiSes", "DigerKapiTrig"})
        EXPECT_EQ(rs::log::historyCount(std::string("KapiKontrol: ") + field + " is not linked"), 1) << field;
}

TEST_F(DoubleDoorTest, TheClipFileHoldsEveryDoorClip) {
    std::ifstream in(std::string(ROADSIDE_SOURCE_DIR) + "/assets/anims/world_doors.json");
    std::stringstream text;
    text << in.rdbuf();
    rs::AnimationClipSet set;
    std::string error;
    ASSERT_TRUE(rs::parseAnimationClipSet(text.str(), set, error)) << error;
    for (const char* name : {"KapiOpen1", "KapiOpen2", "KapiClose1", "KapiClose2", "TuvaletDoorOpen",
                             "TuvaletDoorClose", "EvDoorOpen", "EvDoorClose", "BenzinDoorNew1Ac", "BenzinDoorNew1",
                             "BenzinDoorNew2Ac", "BenzinDoorNew2"}) {
        const rs::AnimationClip* clip = set.find(name);
        // Stops the test at a missing name, since the next check dereferences the pointer.
        ASSERT_NE(clip, nullptr) << name;
        // The limit is applied to all twelve clips, including those of the other doors, though the
        // one-second hand-over it refers to belongs to the double door.
        EXPECT_LT(clip->length, 1.0f) << name << " ends before the double door's hand-over";
    }
}

}  // namespace
}  // namespace game::world_test
