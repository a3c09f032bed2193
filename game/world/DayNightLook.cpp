// The day and night look of the city scenery.
#include "game/world/DayNightLook.h"

#include <functional>

#include "engine/core/GameObject.h"

namespace game {

namespace {
rs::Color tinted(rs::Color c, rs::Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }
}  // namespace

void DayNightLook::onCreate() { captureDayLook(); }

void DayNightLook::captureDayLook() {
    // Apply calls this every time, so the guard matters: a second capture during the night would
    // store night colours as the day look.
    if (captured_) return;
    captured_ = true;
    if (rs::RenderSettings* s = sky.get()) {
        daySky_ = s->skyColor;
        dayAmbient_ = s->ambientColor;
        dayAmbientIntensity_ = s->ambientIntensity;
    }
    if (rs::Light* l = sun.get()) {
        daySunColor_ = l->color;
        daySunIntensity_ = l->intensity;
    }
    // A std::function rather than auto, because the lambda calls itself by name to walk down the
    // children.
    std::function<void(rs::GameObject&)> collect = [&](rs::GameObject& o) {
        // The emissive flag is copied now because Apply overwrites it on the renderer; by day a
        // lamp could no longer be told from a lit mesh.
        for (rs::MeshRenderer* m : o.getAll<rs::MeshRenderer>()) meshes_.push_back({m, m->color, m->emissive});
        for (rs::GameObject* c : o.children()) collect(*c);
    };
    for (const rs::ObjectRef& root : cityRoots)
        if (rs::GameObject* r = root.get()) collect(*r);
}

void DayNightLook::Apply() {
    // Covers an Apply that arrives before onCreate, so the day values are read before anything is
    // changed.
    captureDayLook();
    if (rs::RenderSettings* s = sky.get()) {
        s->skyColor = isNight ? nightSkyColor : daySky_;
        s->ambientColor = isNight ? nightAmbientColor : dayAmbient_;
        s->ambientIntensity = isNight ? nightAmbientIntensity : dayAmbientIntensity_;
    } else {
        warnOnce("sky", "DayNightLook: sky is not linked");
    }
    if (rs::Light* l = sun.get()) {
        l->color = isNight ? nightSunColor : daySunColor_;
        l->intensity = isNight ? nightSunIntensity : daySunIntensity_;
    } else {
        warnOnce("sun", "DayNightLook: sun is not linked");
    }
    for (const Mesh& m : meshes_) {
        rs::MeshRenderer* r = m.renderer.get();
        if (!r) continue;  // removed since
        if (m.lamp) {
            r->emissive = isNight;
            r->color = isNight ? m.dayColor : lampOffColor;
        } else {
            // Starts from the stored day colour, not the current one, so repeated night calls do
            // not darken the mesh further.
            r->color = isNight ? tinted(m.dayColor, nightTint) : m.dayColor;
        }
    }
    for (const rs::ObjectRef& light : streetLights)
        if (rs::GameObject* o = light.get()) o->setActive(isNight);
}

}  // namespace game
