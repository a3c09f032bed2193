// Touch look: which fingers are tracked, which of them turn the view in each mode, the pitch
// clamps, movement gathered while the first touch is off the look panel, and missing scene parts.
#include "game/player/CameraLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "support/Station.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game::player_test {
namespace {

using rs::TouchPhase;
using Ids = std::vector<std::string>;

constexpr float kDt = 0.05f;  // frame time of these tests: 1 px of movement turns 0.05 degrees
constexpr float kRadToDeg = 57.29578f;

// The body with its look, the real look panel (full screen, under everything) and a HUD button
// in the top-left corner (0..200 x 0..100 px at the default 1280 x 720).
std::string lookScene(const std::string& lookFields = "", bool mainCamera = true,
                      const std::string& panel = R"({"id": "look", "prefab": "player_look"})") {
    return R"({"objects": [
      {"id": "player", "name": "Player", "tag": "Player",
       "components": [{"type": "CameraLook")" + lookFields + R"(}],
       "children": [{"id": "player.camera", "name": "Camera", "position": [0, 1.6, 0],
                     "components": [{"type": "Camera", "isMain": )" + (mainCamera ? "true" : "false") + R"(}]}]},
      )" + panel + R"(,
      {"id": "hud", "name": "HUD", "components": [{"type": "Canvas", "order": 10}], "children": [
        {"id": "hud.button", "name": "Button", "components": [{"type": "Button", "target": "player",
          "operation": "CameraLook.OnChangeSettings", "anchorX": 0, "anchorY": 0, "pivotX": 0, "pivotY": 0,
          "width": 200, "height": 100}]}]}
    ]})";
}

class CameraLookTest : public PlayerWorld {
protected:
    CameraLook* look = nullptr;

    void loadLook(const std::string& scene = lookScene(), bool withUi = true) {
        load(scene, withUi);
        look = &component<CameraLook>("player");
        frame(kDt);  // first-frame steps and the first layout
    }

    void down(int id, float x, float y) { input->injectTouch(id, TouchPhase::Began, x, y); }
    void moveTo(int id, float x, float y) { input->injectTouch(id, TouchPhase::Moved, x, y); }
    void moveBy(int id, float dx, float dy) {
        const rs::Touch* t = input->touch(id);
        ASSERT_NE(t, nullptr) << "finger " << id;
        moveTo(id, t->x + dx, t->y + dy);
    }
    void lift(int id, TouchPhase phase = TouchPhase::Ended) {
        const rs::Touch* t = input->touch(id);
        ASSERT_NE(t, nullptr) << "finger " << id;
        input->injectTouch(id, phase, t->x, t->y);
    }
    void step() { frame(kDt); }

    // Degrees the body faces to the right of +z.
    float yaw() {
        const rs::Vec3 f = object("player").forward();
        return std::atan2(f.x, f.z) * kRadToDeg;
    }
    // Degrees the camera looks below level, from its own forward axis.
    float cameraPitch() {
        const float down = -object("player.camera").localRotation().rotate({0, 0, 1}).y;
        return std::asin(std::clamp(down, -1.0f, 1.0f)) * kRadToDeg;
    }
};

TEST_F(CameraLookTest, AFingerOnTheLookPanelIsTrackedAndAFingerOnAButtonIsNot) {
    loadLook();
    down(1, 100, 50);   // on the button
    down(2, 640, 360);  // on the look panel only
    step();
    EXPECT_EQ(look->trackedTouches(), Ids{"2"});

    // The button still gets its tap while the look tracks the other finger.
    lift(1);
    moveBy(2, 20, 0);
    step();
    EXPECT_EQ(ui->tapCount(), 1);
    EXPECT_NEAR(yaw(), 20 * kDt, 1e-3f);
}

TEST_F(CameraLookTest, SetModePicksWhichTrackedFingersTurnTheView) {
    struct Case {
        int value;
        TouchDetectMode mode;
        float turningPixels;  // finger 1 moves 10 px, finger 2 moves 100 px
    };
    // Starting from LastTouch, so that a value that changes nothing shows.
    const Case cases[] = {
        {0, TouchDetectMode::All, 110},       {1, TouchDetectMode::LastTouch, 100},
        {2, TouchDetectMode::FirstTouch, 10}, {3, TouchDetectMode::LastTouch, 100},
        {-1, TouchDetectMode::LastTouch, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        loadLook();
        look->SetMode(1);
        look->OnChangeSettings();
        look->SetMode(c.value);
        look->OnChangeSettings();
        EXPECT_EQ(look->m_TouchDetectMode, c.mode);

        down(1, 400, 300);
        down(2, 800, 300);
        step();
        ASSERT_EQ(look->trackedTouches(), (Ids{"1", "2"}));
        moveBy(1, 10, 0);
        moveBy(2, 100, 0);
        step();
        EXPECT_NEAR(yaw(), c.turningPixels * kDt, 1e-3f);
    }
}

TEST_F(CameraLookTest, TheSceneSetsTheModeLikeTheOtherSettings) {
    struct Case {
        int sceneValue;
        TouchDetectMode mode;
        float turningPixels;  // finger 1 moves 10 px, finger 2 moves 100 px
    };
    const Case cases[] = {
        {0, TouchDetectMode::FirstTouch, 10},
        {1, TouchDetectMode::LastTouch, 100},
        {2, TouchDetectMode::All, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneValue);
        loadLook(lookScene(", \"m_TouchDetectMode\": " + std::to_string(c.sceneValue)));
        EXPECT_EQ(look->m_TouchDetectMode, c.mode);
        down(1, 400, 300);
        down(2, 800, 300);
        step();
        moveBy(1, 10, 0);
        moveBy(2, 100, 0);
        step();
        EXPECT_NEAR(yaw(), c.turningPixels * kDt, 1e-3f);
    }
}

TEST_F(CameraLookTest, ANewModeTakesEffectOnlyAtTheNextOnChangeSettings) {
    loadLook();
    look->SetMode(0);
    EXPECT_EQ(look->m_TouchDetectMode, TouchDetectMode::All);
    down(1, 400, 300);
    down(2, 800, 300);
    step();
    moveBy(1, 10, 0);
    moveBy(2, 100, 0);
    step();
    EXPECT_NEAR(yaw(), 10 * kDt, 1e-3f) << "still the first finger only";

    look->OnChangeSettings();
    moveBy(1, 10, 0);
    moveBy(2, 100, 0);
    step();
    EXPECT_NEAR(yaw(), 120 * kDt, 1e-3f);
}

TEST_F(CameraLookTest, TheListAdmitsFingersWhileItHoldsNoMoreThanTheLimit) {
    struct Case {
        const char* fields;
        int fingers;
        int admitted;
    };
    const Case cases[] = {
        {"", 12, 11},  // the default limit of 10: the eleventh finger is in, the twelfth is not
        {R"(, "m_TouchLimit": 0)", 3, 1},
        {R"(, "m_TouchLimit": 3)", 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        loadLook(lookScene(c.fields));
        look->SetMode(0);  // All: every tracked finger turns the view
        look->OnChangeSettings();
        for (int id = 1; id <= c.fingers; ++id) down(id, 300 + 60.0f * id, 400);
        step();
        Ids expected;
        for (int id = 1; id <= c.admitted; ++id) expected.push_back(std::to_string(id));
        EXPECT_EQ(look->trackedTouches(), expected);

        moveBy(c.admitted + 1, 40, 0);
        step();
        EXPECT_NEAR(yaw(), 0, 1e-4f) << "a finger left out moves nothing";
        moveBy(c.admitted, 40, 0);
        step();
        EXPECT_NEAR(yaw(), 40 * kDt, 1e-3f);
    }
}

TEST_F(CameraLookTest, ALiftedFingerTakesOutTheFirstEntryWhenItMovedTheLookAndItsOwnOtherwise) {
    struct Case {
        int mode;  // SetMode value
        int finger;
        TouchPhase phase;
        Ids left;
    };
    const Case cases[] = {
        {2, 2, TouchPhase::Ended, {"1"}},           // FirstTouch: the second finger goes by its own id
        {2, 1, TouchPhase::Ended, {"2"}},           // FirstTouch: the first finger is the first entry
        {1, 2, TouchPhase::Ended, {"2"}},           // LastTouch: the last finger moved the look
        {0, 2, TouchPhase::Ended, {"2"}},           // All: the first entry goes, not the lifted one
        {0, 2, TouchPhase::Cancelled, {"2"}},       // a cancelled finger goes like a lifted one
        {2, 2, TouchPhase::Cancelled, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", finger " << c.finger);
        loadLook();
        look->SetMode(c.mode);
        look->OnChangeSettings();
        down(1, 400, 300);
        down(2, 800, 300);
        step();
        lift(c.finger, c.phase);
        step();
        EXPECT_EQ(look->trackedTouches(), c.left);
    }
}

TEST_F(CameraLookTest, AfterFocusIsLostMidDragANewSwipeTurnsTheView) {
    loadLook();
    down(1, 640, 360);
    step();
    moveBy(1, 20, 0);
    step();
    ASSERT_NEAR(yaw(), 20 * kDt, 1e-3f);

    input->cancelAll();  // the window lost focus: every finger ends as Cancelled
    step();
    EXPECT_TRUE(look->trackedTouches().empty());

    // Back in the window, the next finger comes with a fresh id.
    down(2, 500, 300);
    step();
    moveBy(2, 40, 0);
    step();
    EXPECT_NEAR(yaw(), 60 * kDt, 1e-3f);
}

TEST_F(CameraLookTest, ThePitchNeverLeavesItsClamps) {
    struct Case {
        const char* fields;
        float pixelsPerFrame;  // downwards
        float finalPitch;
    };
    // Sensitivity 100 on y: 30 px in a 0.05 s frame tilt 150 degrees.
    const Case cases[] = {
        {R"(, "m_Sensitivity": [1, 100, 0])", 30, 90},
        {R"(, "m_Sensitivity": [1, 100, 0])", -30, -90},
        {R"(, "m_Sensitivity": [1, 100, 0], "m_BottomClamp": 30, "m_TopClamp": 60)", 30, 60},
        {R"(, "m_Sensitivity": [1, 100, 0], "m_BottomClamp": 30, "m_TopClamp": 60)", -30, -30},
        {R"(, "m_Sensitivity": [1, 100, 0], "m_InvertY": true)", 30, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        SCOPED_TRACE(c.pixelsPerFrame);
        loadLook(lookScene(c.fields));
        down(1, 640, 360);
        step();
        for (int i = 0; i < 4; ++i) {
            moveBy(1, 0, c.pixelsPerFrame);
            step();
            EXPECT_LE(std::fabs(look->verticalRot()), 90.0f);
        }
        EXPECT_FLOAT_EQ(look->verticalRot(), c.finalPitch);
        EXPECT_NEAR(cameraPitch(), c.finalPitch, 0.05f);
    }
}

TEST_F(CameraLookTest, AFingerMovingDownLooksDownAndOneMovingRightTurnsRight) {
    loadLook();
    down(1, 640, 360);
    step();
    moveBy(1, 40, 100);
    step();
    EXPECT_NEAR(yaw(), 40 * kDt, 1e-3f);
    EXPECT_NEAR(look->verticalRot(), 100 * kDt, 1e-4f);
    EXPECT_NEAR(cameraPitch(), 100 * kDt, 0.05f);
}

TEST_F(CameraLookTest, ThePitchCarriesOnFromWhereSomethingElseLeftTheCamera) {
    loadLook();
    rs::GameObject& camera = object("player.camera");
    camera.setLocalRotation(rs::Quat::euler({30, 0, 0}));  // as the mouse look or the driver would
    down(1, 640, 360);
    step();
    EXPECT_NEAR(cameraPitch(), 30, 0.05f) << "a finger at rest keeps the pitch";
    moveBy(1, 0, 100);
    step();
    EXPECT_NEAR(look->verticalRot(), 35, 1e-3f);

    camera.setLocalRotation(rs::Quat::euler({-20, 0, 0}));
    moveBy(1, 0, -100);
    step();
    EXPECT_NEAR(look->verticalRot(), -25, 1e-3f);
    EXPECT_NEAR(cameraPitch(), -25, 0.05f);
}

TEST_F(CameraLookTest, MovementPilesUpWhileTheFirstTouchIsOffThePanel) {
    // A look panel over the right half only, so that the button's corner is off it.
    const std::string halfPanel = R"({"id": "look", "name": "LookCanvas",
      "components": [{"type": "Canvas", "order": -10}],
      "children": [{"id": "panel", "name": "Panel", "tag": "TouchingPanel", "components": [{"type": "Image",
        "color": [0, 0, 0, 0], "anchorX": 1, "anchorY": 0.5, "pivotX": 1, "width": 640, "height": 720}]}]})";
    loadLook(lookScene("", true, halfPanel));
    down(1, 100, 50);   // the first touch, on the button
    down(2, 900, 400);  // tracked
    step();
    ASSERT_EQ(look->trackedTouches(), Ids{"2"});
    for (int i = 0; i < 3; ++i) {
        moveBy(2, 10, 0);
        step();
    }
    EXPECT_NEAR(yaw(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(look->delta.x, 30);

    moveTo(1, 800, 50);  // the first touch slides onto the panel
    moveBy(2, 10, 0);
    step();
    EXPECT_NEAR(yaw(), 40 * kDt, 1e-3f) << "all the gathered movement, applied in one frame";
    EXPECT_FLOAT_EQ(look->delta.x, 0);
}

TEST_F(CameraLookTest, MissingScenePartsAreLoggedAndStopOnlyWhatNeedsThem) {
    struct Case {
        const char* name;
        bool withUi, mainCamera, panel;
        const char* logLine;  // nullptr: nothing logged
        bool turnsBody, tiltsCamera;
    };
    const Case cases[] = {
        {"no main camera", true, false, true, CameraLook::kNoMainCameraError, true, false},
        {"no event system", false, true, true, CameraLook::kNoEventSystemError, false, false},
        {"no look panel", true, true, false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rs::log::clearHistory();
        const std::string panel =
            c.panel ? R"({"id": "look", "prefab": "player_look"})" : R"({"id": "look", "name": "Empty"})";
        loadLook(lookScene("", c.mainCamera, panel), c.withUi);
        if (c.logLine) {
            EXPECT_EQ(rs::log::historyCount(c.logLine), 1);
        }
        EXPECT_EQ(rs::log::historyContains("CameraLook on Player: no main camera"), !c.mainCamera);

        down(1, 640, 360);
        step();
        moveBy(1, 40, 40);
        step();
        step();
        EXPECT_EQ(std::fabs(yaw()) > 1, c.turnsBody);
        EXPECT_EQ(std::fabs(cameraPitch()) > 1, c.tiltsCamera);
    }
}

// The station's own look, at 1280 x 720: a finger swept across the whole width in half a second
// turns the player half round, one swept down half the height tilts the view an eighth of a turn
// (a quarter for the whole height), however many frames the sweep is cut into.
TEST(StationTouchLook, ASwipeAcrossTheScreenTurnsHalfRoundAndDownItTiltsAQuarterAtAnyFrameRate) {
    struct Case {
        float framesPerSecond;
        float fromX, fromY, dx, dy;
        float yaw, pitch;  // degrees expected
    };
    // The whole width is edge to edge (the last pixel column is 1279); the heads-up display
    // covers the top of the screen, so the tilts sweep half the height.
    const Case cases[] = {
        {60, 0, 360, 1279, 0, 180, 0},  {30, 0, 360, 1279, 0, 180, 0},   {144, 0, 360, 1279, 0, 180, 0},
        {60, 640, 200, 0, 360, 0, 45},  {24, 640, 200, 0, 360, 0, 45},   {60, 1000, 560, -640, -360, -90, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.framesPerSecond << " fps, swipe " << c.dx << ", " << c.dy);
        support::Station station;
        const float dt = 1 / c.framesPerSecond;
        station.run(0.5f, dt);
        rs::World& w = station.world();
        rs::GameObject& body = support::byId(w, "player");
        rs::GameObject& camera = support::byId(w, "player.camera");
        const rs::Vec3 f0 = body.forward();
        camera.setLocalRotation(rs::Quat::euler({0, 0, 0}));

        auto* input = w.system<rs::Input>();
        input->injectTouch(5, TouchPhase::Began, c.fromX, c.fromY);
        station.frame(dt);
        const int frames = static_cast<int>(0.5f * c.framesPerSecond + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            input->injectTouch(5, TouchPhase::Moved, c.fromX + c.dx * t, c.fromY + c.dy * t);
            station.frame(dt);
        }
        input->injectTouch(5, TouchPhase::Ended, c.fromX + c.dx, c.fromY + c.dy);
        station.frame(dt);

        const rs::Vec3 f1 = body.forward();
        float turned = (std::atan2(f1.x, f1.z) - std::atan2(f0.x, f0.z)) * kRadToDeg;
        if (turned < -180.5f) turned += 360;
        if (turned > 180.5f) turned -= 360;
        const float down = -camera.localRotation().rotate({0, 0, 1}).y;
        // Half round either way is the same heading.
        if (std::fabs(c.yaw) > 179) {
            EXPECT_NEAR(std::fabs(turned), 180, 1.0f);
        } else {
            EXPECT_NEAR(turned, c.yaw, 1.0f);
        }
        EXPECT_NEAR(std::asin(std::clamp(down, -1.0f, 1.0f)) * kRadToDeg, c.pitch, 1.0f);
    }
}

}  // namespace
}  // namespace game::player_test
