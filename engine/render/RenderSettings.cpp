// Finding the scene's render settings, and the live lists the renderer and the ui draw from.
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Text3D.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"

namespace rs {

RenderSettings* RenderSettings::find(const World& world) {
    return firstInSceneOrder<RenderSettings>(world, [](const RenderSettings&) { return true; });
}

RS_TRACK_LIVE(RenderSettings)
RS_TRACK_LIVE(MeshRenderer)
RS_TRACK_LIVE(Light)
RS_TRACK_LIVE(Text3D)
RS_TRACK_LIVE(Canvas)
RS_TRACK_LIVE(OffScreenMarker)

}  // namespace rs
