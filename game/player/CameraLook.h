// CameraLook: turns the player by touch. It sits on the player's body; the main camera is a child
// of the body. Each frame it gathers the movement of the fingers it tracks; late in the frame,
// while the first touch lies on the look panel (the object tagged "TouchingPanel"), it turns the
// body about its up axis (yaw) and tilts the camera about its own x axis (pitch, clamped).
//
// Finger movement is in window pixels (y down), so with the default settings dragging right turns
// right and dragging down looks down. The pitch carries on from the camera's own pitch whenever
// something else (the mouse look, the driver) has tilted the camera since this look last did.
//
// A finger the platform cancels (focus lost mid-drag) leaves the tracking list as one that
// lifted does.
//
// The look panel is itself a pointer target of the event system (that is how the panel test finds
// it), so the admission of a new finger must not count it: a finger is refused only when the
// topmost pointer target under it is some other widget (a button, a slider, the joystick), the
// widget the user interface hands that touch to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs {
class UiSystem;
struct Touch;
}  // namespace rs

namespace game {

// Which of the tracked touches move the look.
enum class TouchDetectMode { FirstTouch = 0, LastTouch = 1, All = 2 };

class CameraLook : public rs::Behaviour {
    RS_COMPONENT(CameraLook)
public:
    struct FloatPair {
        float x = 0, y = 0;
    };

    TouchDetectMode m_TouchDetectMode = TouchDetectMode::FirstTouch;
    rs::ObjectRef TouchingPanel;  // the look panel; replaced by the tagged object at start
    FloatPair delta;              // finger movement in pixels gathered and not yet applied

    // Sensitivity of the yaw (x) and of the pitch (y); not stored anywhere.
    float Sensitivity_X() const { return m_Sensitivity.x; }
    void Sensitivity_X(float v) { m_Sensitivity.x = v; }
    float Sensitivity_Y() const { return m_Sensitivity.y; }
    void Sensitivity_Y(float v) { m_Sensitivity.y = v; }

    // Recomputes the invert factors and the current mode's touch test.
    void OnChangeSettings();
    // 0 selects All, 1 LastTouch, 2 FirstTouch; anything else changes nothing. Takes effect at
    // the next OnChangeSettings().
    void SetMode(int value);

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

    // For tests and the driver: finger ids being tracked, in order of admission, and the pitch.
    const std::vector<std::string>& trackedTouches() const { return m_AvailableTouchesId; }
    float verticalRot() const { return m_VerticalRot; }

    // Logged after "CameraLook on <object path>: ".
    static constexpr const char* kNoMainCameraError =
        "no main camera was found in the scene.\n"
        "Please mark the player's camera as the main camera (Camera.isMain).";
    static constexpr const char* kNoEventSystemError = "CameraLook: the scene has no event system.";

private:
    friend void registerPlayerTypes();

    bool IsTouchingPanel();
    // Whether the event system has a pointer target other than the look panel on top at the point.
    bool isOverPointerTarget(float x, float y) const;
    bool isFirstEntry(std::string_view id) const;
    bool isLastEntry(std::string_view id) const;
    bool isAnyEntry(std::string_view id) const;

    // Scene settings.
    float m_BottomClamp = 90;  // degrees below level the pitch may reach
    float m_TopClamp = 90;     // degrees above
    bool m_InvertX = false;
    bool m_InvertY = false;
    int m_TouchLimit = 10;     // a finger is admitted while the list holds at most this many
    rs::Vec3 m_Sensitivity{1, 1, 0};  // x: yaw, y: pitch; the scene format's pair is [x, y, 0]

    int m_TouchesDetectModeIndex = 0;
    float invertX = 1, invertY = 1;
    float m_HorizontalRot = 0;  // degrees, this frame
    float m_VerticalRot = 0;    // degrees, kept from frame to frame
    float m_ScreenWidth = 0;    // pixels when the behaviour was made
    bool (CameraLook::*m_IsTouchAvailable)(std::string_view) const = &CameraLook::isFirstEntry;
    std::vector<std::string> m_AvailableTouchesId;  // decimal finger ids
    rs::UiSystem* m_EventStytem = nullptr;          // lives as long as the world
    rs::ObjectRef m_CameraTransform;
    rs::Quat m_WrittenCameraRotation{0, 0, 0, 0};  // the camera's rotation as this look last set it
};

}  // namespace game
