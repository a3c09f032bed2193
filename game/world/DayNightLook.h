// DayNightLook: the city scenery's day and night switch. The clock writes `isNight` and calls
// Apply(); the look then swaps the sky and ambient light (a RenderSettings), the sun (a
// directional Light), the colours of the city's meshes and the street lights.
//
// The day look is the scene's own: the first Apply (or the creation step, whichever comes
// first) remembers the linked settings, the sun and every MeshRenderer at or below `cityRoots`.
// At night the lit meshes take their day colour times `nightTint`, the emissive ones (lamps,
// lit signs) glow in their day colour, and the `streetLights` objects (point lights, light
// pools) are switched on. By day the emissive meshes are switched off (drawn lit, in
// `lampOffColor`) and the street lights go off. Meshes added below the roots later keep
// whatever colour they have.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace game {

class DayNightLook : public rs::Behaviour {
    RS_COMPONENT(DayNightLook)
public:
    bool isNight = false;  // the look Apply() puts on: false day, true night

    rs::Link<rs::RenderSettings> sky;  // sky colour and ambient light
    rs::Link<rs::Light> sun;           // the directional light
    rs::Color nightSkyColor{0.03f, 0.05f, 0.12f, 1};
    rs::Color nightAmbientColor{0.35f, 0.42f, 0.65f, 1};
    float nightAmbientIntensity = 0.32f;
    rs::Color nightSunColor{0.55f, 0.65f, 1.0f, 1};  // moonlight
    float nightSunIntensity = 0.15f;

    std::vector<rs::ObjectRef> cityRoots;     // meshes at or below these are the city's materials
    rs::Color nightTint{0.62f, 0.66f, 0.85f, 1};  // multiplies a lit mesh's day colour at night
    rs::Color lampOffColor{0.78f, 0.78f, 0.75f, 1};  // an emissive mesh by day
    std::vector<rs::ObjectRef> streetLights;  // on at night, off by day

    void onCreate() override;
    // Puts on the look that `isNight` names. Missing links are skipped (logged once).
    void Apply();

private:
    struct Mesh {
        rs::Link<rs::MeshRenderer> renderer;
        rs::Color dayColor;
        bool lamp = false;  // emissive in the scene
    };
    void captureDayLook();

    bool captured_ = false;
    rs::Color daySky_, dayAmbient_, daySunColor_;
    float dayAmbientIntensity_ = 0, daySunIntensity_ = 0;
    std::vector<Mesh> meshes_;
};

}  // namespace game
