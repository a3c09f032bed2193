// The real station's screen as a player sees it, at 1280 x 720 and in a 19.5:9 phone window:
// the advert banner strip stays clear (nothing is drawn over it and no prompt hides under it),
// no heads-up button lies under another widget, and every look-at prompt, seen from its reach,
// is big enough to tap and clear of the banner and the heads-up display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/services/AdClient.h"
#include "engine/ui/Widgets.h"
#include "tests/support/LookAtPrompts.h"
#include "tests/support/Station.h"

namespace {

struct Window {
    float width, height;
    const char* name;
};
constexpr Window kWindows[] = {{1280, 720, "1280x720"}, {2340, 1080, "19.5:9 phone"}};

bool intersects(const rs::Rect2& a, const rs::Rect2& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool isBelow(const rs::GameObject& o, const rs::GameObject& ancestor) {
    for (const rs::GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

std::string where(const rs::Rect2& r) {
    return " at " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h));
}

// The laid-out banner strip: the widgets of the banner's canvas. Empty when it is not shown.
rs::Rect2 bannerStrip(rs::UiSystem& ui) {
    rs::Rect2 strip;
    for (const auto& it : ui.items()) {
        if (!it.object.get()) continue;
        rs::Canvas* c = rs::canvasOf(*it.object.get());
        if (c && !c->worldSpace && c->order == rs::AdClient::kBannerOrder && it.widget->screenRect.h > strip.h)
            strip = it.widget->screenRect;
    }
    return strip;
}

// Screen canvases drawn over the world: the heads-up display and its panels.
bool onHeadsUp(const rs::UiSystem::Item& it) {
    rs::Canvas* c = rs::canvasOf(*it.object.get());
    return c && !c->worldSpace && c->order >= 0 && c->order != rs::AdClient::kBannerOrder;
}

// What lies over the banner strip or over `button` (not its own children), drawn after it.
std::vector<std::string> covering(rs::UiSystem& ui, const rs::Widget& button, const rs::Rect2& strip) {
    std::vector<std::string> out;
    if (intersects(button.screenRect, strip)) out.push_back("the banner strip");
    bool after = false;
    for (const auto& it : ui.items()) {
        if (!it.object.get()) continue;
        if (it.widget == &button) {
            after = true;
            continue;
        }
        if (!after || !onHeadsUp(it) || isBelow(*it.object.get(), button.object())) continue;
        if (intersects(it.widget->screenRect, button.screenRect)) out.push_back(it.object->path());
    }
    return out;
}

TEST(HudLayout, NothingLiesOverTheBannerStripAndNoHeadsUpButtonLiesUnderAnotherWidget) {
    support::Station station(true);
    station.run(2);  // the banner's load has finished
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        station.resize(w.width, w.height);
        station.ui().layout();
        const rs::Rect2 strip = bannerStrip(station.ui());
        ASSERT_GT(strip.h, 0) << "no banner on screen: nothing was measured";
        int buttons = 0;
        for (const auto& it : station.ui().items()) {
            if (!it.object.get() || !onHeadsUp(it)) continue;
            EXPECT_FALSE(intersects(it.widget->screenRect, strip))
                << it.object->path() << where(it.widget->screenRect) << " lies over the banner strip";
            if (!dynamic_cast<rs::Button*>(it.widget)) continue;
            ++buttons;
            for (const std::string& cover : covering(station.ui(), *it.widget, rs::Rect2{}))
                ADD_FAILURE() << it.object->path() << where(it.widget->screenRect) << " lies under " << cover;
        }
        EXPECT_GE(buttons, 2) << "the shop and settings buttons are not on screen";
    }
}

// Switches `o` and its parents on; `undo` gets what to switch back off.
void showWithParents(rs::GameObject& o, std::vector<rs::GameObject*>& undo) {
    for (rs::GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) {
            p->setActive(true);
            undo.push_back(p);
        }
}

TEST(HudLayout, EveryPromptSeenFromItsReachIsBigEnoughToTapAndClearOfTheBannerAndHeadsUp) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        // Prompts are shown by hand here, templates' ones included, so each window gets a fresh
        // station; no frame runs after that, only the layout.
        support::Station station(true);
        station.run(2);
        station.resize(w.width, w.height);
        station.ui().layout();
        const rs::Rect2 strip = bannerStrip(station.ui());
        ASSERT_GT(strip.h, 0) << "no banner on screen: nothing was measured";
        const auto all = support::lookAtPrompts(station.world());
        ASSERT_GE(all.size(), 10u);
        rs::GameObject& eye = station.camera().object();
        const float eyeHeight = station.eyeHeight();  // standing on the ground at y = 0
        for (const support::LookAtPromptInfo& p : all) {
            std::vector<rs::GameObject*> undo;
            for (rs::GameObject* canvas : p.canvases) showWithParents(*canvas, undo);
            // Aimed where the ray must hit: the target's collider, or its origin.
            rs::Vec3 target = p.target->position();
            if (auto* col = p.target->get<rs::Collider>()) target = col->worldCenter();
            // From eight sides, the eye at a player's height, at the reach and close by (where
            // a prompt placed high above its target would rise under the banner).
            for (int k = 0; k < 16; ++k) {
                const float distance = k < 8 ? p.reach : 1.0f;
                const float a = static_cast<float>(k) * 0.785398f;
                const float eyeY = eyeHeight;
                const float dy = eyeY - target.y;
                const float flat = std::sqrt(std::max(0.01f, distance * distance - dy * dy));
                const rs::Vec3 from{target.x + flat * std::sin(a), eyeY, target.z + flat * std::cos(a)};
                eye.setPosition(from);
                eye.setRotation(rs::Quat::lookRotation(target - from));
                station.ui().layout();
                for (rs::GameObject* canvas : p.canvases) {
                    std::vector<rs::GameObject*> stack{canvas};
                    while (!stack.empty()) {
                        rs::GameObject* o = stack.back();
                        stack.pop_back();
                        for (rs::GameObject* c : o->children()) stack.push_back(c);
                        auto* b = o->get<rs::Button>();
                        if (!b || !o->activeInHierarchy()) continue;  // a later page of a dialog
                        SCOPED_TRACE(p.owner() + " " + o->path() + " from side " + std::to_string(k % 8) + " at " + std::to_string(distance) + " m");
                        ASSERT_TRUE(b->laidOut) << "the prompt is not on screen";
                        if (w.width == 1280 && k < 8) {
                            EXPECT_GE(b->screenRect.h, 48.0f) << "too small to tap" << where(b->screenRect);
                        }
                        for (const std::string& cover : covering(station.ui(), *b, strip))
                            ADD_FAILURE() << "lies under " << cover << where(b->screenRect);
                    }
                }
            }
            for (rs::GameObject* o : undo) o->setActive(false);
        }
    }
}

}  // namespace
