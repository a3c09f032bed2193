// Scene fields and operations of the render, ui and input components.
#include "engine/render/RenderTypes.h"

#include "engine/input/PlayerRig.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OffScreenMarker.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

// Every widget class lists the base placement fields itself, so this works whether or not
// the base Widget class was registered first.
template <class T>
TypeBuilder<T> widgetFields(TypeBuilder<T> b) {
    // Naming the members through T compiles only for a class that has or inherits all eleven of
    // them.
    b.field("anchorX", &T::anchorX)
        .field("anchorY", &T::anchorY)
        .field("offsetX", &T::offsetX)
        .field("offsetY", &T::offsetY)
        .field("width", &T::width)
        .field("height", &T::height)
        .field("pivotX", &T::pivotX)
        .field("pivotY", &T::pivotY)
        .field("raycastTarget", &T::raycastTarget)
        .field("stretchX", &T::stretchX)
        .field("stretchY", &T::stretchY);
    // The chain's own result is dropped and `b` is handed back still typed for T, so a caller can
    // go on adding fields of the derived class.
    return b;
}

}  // namespace

void registerRenderTypes() {
    // One flag for the whole process, set before the work starts. It is a plain bool, so first
    // calls must not overlap on two threads.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::instance();

    // `trianglesVersion` has no field because it is a run-time counter: the renderer compares it
    // with the value at its last upload, so swapping in a list of equal length still needs a bump.
    r.add<MeshRenderer>()
        .field("mesh", &MeshRenderer::mesh)
        .field("color", &MeshRenderer::color)
        .field("emissive", &MeshRenderer::emissive)
        .field("triangles", &MeshRenderer::triangles);
    // The registered name need not match the member: `lightType` reaches `Light::type`.
    r.add<Light>()
        .field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
    // `renderScale` is clamped only when a frame is drawn: 0.25 counts as 0.5, so a 1280 x 720
    // window gets a 640 x 360 scene.
    r.add<RenderSettings>()
        .field("skyColor", &RenderSettings::skyColor)
        .field("ambientColor", &RenderSettings::ambientColor)
        .field("ambientIntensity", &RenderSettings::ambientIntensity)
        .field("renderScale", &RenderSettings::renderScale)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogStart", &RenderSettings::fogStart)
        .field("fogEnd", &RenderSettings::fogEnd);
    // `playOnAwake` is read once, in componentCreated(), so setting it later starts nothing; Play
    // does. Play on a running effect restarts the `duration` clock and owes the burst again, while
    // particles already out stay.
    r.add<ParticleEffect>()
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("loop", &ParticleEffect::loop)
        .field("duration", &ParticleEffect::duration)
        .field("burst", &ParticleEffect::burst)
        .field("rate", &ParticleEffect::rate)
        .field("lifetime", &ParticleEffect::lifetime)
        .field("speed", &ParticleEffect::speed)
        .field("spread", &ParticleEffect::spread)
        .field("size", &ParticleEffect::size)
        .field("gravity", &ParticleEffect::gravity)
        .field("color", &ParticleEffect::color)
        .field("randomColors", &ParticleEffect::randomColors)
        .field("direction", &ParticleEffect::direction)
        .field("emitterSize", &ParticleEffect::emitterSize)
        .field("maxParticles", &ParticleEffect::maxParticles)
        .field("streak", &ParticleEffect::streak)
        .field("stopAtSolids", &ParticleEffect::stopAtSolids)
        .op("Play", &ParticleEffect::play)
        .op("Stop", &ParticleEffect::stop);

    // These six get placement fields only; what is particular to a Label or Slider is not
    // registered here.
    widgetFields(r.add<Widget>());
    widgetFields(r.add<Label>());
    widgetFields(r.add<Image>());
    widgetFields(r.add<Button>());
    widgetFields(r.add<Slider>());
    widgetFields(r.add<InputField>());
    // Its colours can be chained because widgetFields() returns a builder for Joystick, not for
    // Widget.
    widgetFields(r.add<Joystick>())
        .field("color", &Joystick::color)
        .field("knobColor", &Joystick::knobColor);
    // Not passed through widgetFields(), so it gets no placement fields here.
    r.add<OffScreenMarker>()
        .field("color", &OffScreenMarker::color)
        .field("size", &OffScreenMarker::size)
        .field("margin", &OffScreenMarker::margin);

    r.add<PlayerRig>()
        .field("moveSpeed", &PlayerRig::moveSpeed)
        .field("joystick", &PlayerRig::joystick)
        .field("keyboard", &PlayerRig::keyboard)
        .field("mouseLook", &PlayerRig::mouseLook)
        .field("lookSensitivity", &PlayerRig::lookSensitivity);
}

}  // namespace rs
