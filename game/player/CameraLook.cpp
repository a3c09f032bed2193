// Touch look: tracking fingers each frame, applying yaw and pitch late in the frame.
#include "game/player/CameraLook.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

// Finger ids are kept and compared as their decimal text. The buffer keeps this free of
// allocation; an int needs at most 11 characters.
struct IdText {
    char buf[16];
    std::string_view text;
    explicit IdText(int id) {
        auto r = std::to_chars(buf, buf + sizeof buf, id);
        text = std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
    }
};

}  // namespace

void CameraLook::onCreate() {
    m_AvailableTouchesId.reserve(static_cast<std::size_t>(std::max(0, m_TouchLimit)) + 1);
    if (rs::UiSystem* ui = world().system<rs::UiSystem>()) m_ScreenWidth = ui->viewportWidth();
}

void CameraLook::onFirstFrame() {
    TouchingPanel = world().findByTag("TouchingPanel");

    if (rs::Camera* cam = rs::Camera::main(world())) {
        m_CameraTransform = &cam->object();
    } else {
        rs::log::error("CameraLook on " + object().path() + ": " + kNoMainCameraError);
    }

    m_EventStytem = world().system<rs::UiSystem>();
    if (!m_EventStytem) rs::log::error(kNoEventSystemError);

    OnChangeSettings();
}

void CameraLook::OnChangeSettings() {
    invertX = m_InvertX ? -1.0f : 1.0f;
    invertY = m_InvertY ? -1.0f : 1.0f;
    switch (m_TouchDetectMode) {
        case TouchDetectMode::FirstTouch: m_IsTouchAvailable = &CameraLook::isFirstEntry; break;
        case TouchDetectMode::LastTouch: m_IsTouchAvailable = &CameraLook::isLastEntry; break;
        case TouchDetectMode::All: m_IsTouchAvailable = &CameraLook::isAnyEntry; break;
    }
}

void CameraLook::SetMode(int value) {
    if (value < 0 || value > 2) return;
    m_TouchDetectMode = static_cast<TouchDetectMode>(2 - value);
}

bool CameraLook::isFirstEntry(std::string_view id) const {
    return !m_AvailableTouchesId.empty() && m_AvailableTouchesId.front() == id;
}

bool CameraLook::isLastEntry(std::string_view id) const {
    return !m_AvailableTouchesId.empty() && m_AvailableTouchesId.back() == id;
}

bool CameraLook::isAnyEntry(std::string_view id) const {
    return std::find(m_AvailableTouchesId.begin(), m_AvailableTouchesId.end(), id) != m_AvailableTouchesId.end();
}

bool CameraLook::isOverPointerTarget(float x, float y) const {
    // The look panel lies under the buttons: a finger whose topmost target is the panel is a
    // look finger, not a button press.
    const rs::Widget* top = m_EventStytem->topTargetAt(x, y);
    return top && &top->object() != TouchingPanel.get();
}

void CameraLook::onFrame() {
    rs::Input* input = world().system<rs::Input>();
    if (!input) return;
    const std::vector<rs::Touch>& touches = input->touches();
    if (touches.empty()) return;

    for (const rs::Touch& touch : touches) {
        const IdText id(touch.id);
        // A cancelled finger (the window lost focus) is gone for good: the window hands out fresh
        // ids, so an entry left behind would stay first in the list and no later finger could
        // ever move the look again.
        const bool ended = touch.phase == rs::TouchPhase::Ended || touch.phase == rs::TouchPhase::Cancelled;

        if (touch.phase == rs::TouchPhase::Began && m_EventStytem && !isOverPointerTarget(touch.x, touch.y) &&
            static_cast<int>(m_AvailableTouchesId.size()) <= m_TouchLimit)
            m_AvailableTouchesId.emplace_back(id.text);

        if (m_AvailableTouchesId.empty()) continue;

        if ((this->*m_IsTouchAvailable)(id.text)) {
            delta.x += touch.deltaX;
            delta.y += touch.deltaY;
            // Whichever finger moved the look, the oldest entry goes when it lifts.
            if (ended) m_AvailableTouchesId.erase(m_AvailableTouchesId.begin());
        } else if (ended) {
            auto it = std::find(m_AvailableTouchesId.begin(), m_AvailableTouchesId.end(), id.text);
            if (it != m_AvailableTouchesId.end()) m_AvailableTouchesId.erase(it);
        }
    }
}

bool CameraLook::IsTouchingPanel() {
    rs::Input* input = world().system<rs::Input>();
    if (!input) return false;
    const std::vector<rs::Touch>& touches = input->touches();
    if (touches.empty()) return false;
    const rs::GameObject* panel = TouchingPanel.get();
    if (!m_EventStytem || !panel) return false;
    const rs::Touch& first = touches.front();
    // The panel on top answers without building the list of every hit (the usual case).
    const rs::Widget* top = m_EventStytem->topTargetAt(first.x, first.y);
    if (!top) return false;
    if (&top->object() == panel) return true;
    for (const rs::Widget* hit : m_EventStytem->targetsAt(first.x, first.y))
        if (&hit->object() == panel) return true;
    return false;
}

void CameraLook::onLateFrame() {
    if (!IsTouchingPanel()) return;  // delta keeps piling up meanwhile

    rs::GameObject* cam = m_CameraTransform.get();
    // The mouse look and the driver tilt the camera too: carry on from where they left it
    // rather than snapping back to the last pitch this look set.
    if (cam && !(cam->localRotation() == m_WrittenCameraRotation)) m_VerticalRot = cam->localRotation().eulerAngles().x;

    const float dt = time().deltaTime;
    m_HorizontalRot = delta.x * m_Sensitivity.x * dt * invertX;

    float p = m_VerticalRot + delta.y * m_Sensitivity.y * dt * invertY;
    if (p < -m_BottomClamp) p = -m_BottomClamp;
    else if (p > m_TopClamp) p = m_TopClamp;
    m_VerticalRot = p;

    if (cam) {
        cam->setLocalRotation(rs::Quat::euler({p, 0, 0}));
        m_WrittenCameraRotation = cam->localRotation();
    }
    object().rotateLocal({0, 1, 0}, m_HorizontalRot);
    delta = {};
}

}  // namespace game
