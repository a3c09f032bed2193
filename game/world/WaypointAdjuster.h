// WaypointAdjuster: drops its waypoint object onto the ground once, in its first-frame step: one
// ray straight down, at most `rayDistance` long, against the scene's colliders; on a hit the
// object stands `heightOffset` above the hit point. Without ground below it logs a warning and
// keeps its scene position.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WaypointAdjuster : public rs::Behaviour {
    RS_COMPONENT(WaypointAdjuster)
public:
    static constexpr const char* kNoGroundWarning = "Zemin bulunamadı! Waypoint'in yüksekliği ayarlanmadı.";

    float rayDistance = 10;    // metres below the waypoint searched for ground
    float heightOffset = 0.5f; // metres above the ground

    void onFirstFrame() override;
    void AdjustHeight();
};

}  // namespace game
