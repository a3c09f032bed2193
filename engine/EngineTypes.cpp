// The engine's own component classes and their scene fields.
#include "engine/EngineTypes.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Text3D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"

namespace rs {

// Fills the shared TypeRegistry with the engine's component classes and the fields a scene may set
// on them. The first call does all the work and later calls return at once. Physics, navigation
// and render types come from their own register functions; the camera, 3D text, ui, audio and
// animation types are listed here. Each entry ties a field name to a member pointer, so renaming a
// string changes what scene data must write, while renaming a member does not.
void registerEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made while registration is running returns instead of
    // adding the types twice.
    done = true;
    auto& r = TypeRegistry::instance();
    registerPhysicsTypes();
    registerNavTypes();

    r.add<Camera>()
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("isMain", &Camera::isMain);
    r.add<Text3D>()
        .field("text", &Text3D::text)
        .field("color", &Text3D::color)
        .field("fontSize", &Text3D::fontSize)
        .field("billboard", &Text3D::billboard);

    r.add<Canvas>()
        .field("worldSpace", &Canvas::worldSpace)
        .field("order", &Canvas::order)
        .field("worldScale", &Canvas::worldScale)
        .field("nearDistance", &Canvas::nearDistance);
    // The layout fields shared by the ui types are listed once here. The entries below name this
    // one as their base by the string "Widget", which has to match its registered name.
    r.add<Widget>()
        .field("anchorX", &Widget::anchorX)
        .field("anchorY", &Widget::anchorY)
        .field("offsetX", &Widget::offsetX)
        .field("offsetY", &Widget::offsetY)
        .field("width", &Widget::width)
        .field("height", &Widget::height)
        .field("pivotX", &Widget::pivotX)
        .field("pivotY", &Widget::pivotY)
        .field("raycastTarget", &Widget::raycastTarget);
    r.add<Label>()
        .inherits("Widget")
        .field("text", &Label::text)
        .field("color", &Label::color)
        .field("fontSize", &Label::fontSize)
        .field("align", &Label::align);
    r.add<Image>().inherits("Widget").field("color", &Image::color).field("fillAmount", &Image::fillAmount);
    // The target is the one field in this function marked Required; Slider and InputField list
    // theirs without it.
    r.add<Button>()
        .inherits("Widget")
        .field("target", &Button::target, Required)
        .field("operation", &Button::operation)
        .field("argument", &Button::argument)
        .field("text", &Button::text)
        .field("color", &Button::color)
        .field("textColor", &Button::textColor)
        .field("fontSize", &Button::fontSize)
        .field("interactable", &Button::interactable);
    r.add<Slider>()
        .inherits("Widget")
        .field("value", &Slider::value)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("fillColor", &Slider::fillColor)
        .field("fillImage", &Slider::fillImage)
        .field("target", &Slider::target)
        .field("operation", &Slider::operation)
        .field("interactable", &Slider::interactable);
    r.add<InputField>()
        .inherits("Widget")
        .field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("target", &InputField::target)
        .field("operation", &InputField::operation)
        .field("fontSize", &InputField::fontSize);

    r.add<AudioSource>()
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatial", &AudioSource::spatial);
    // Only the authored choice of clips is listed. Play state such as the current clip and its
    // time is private to Animation and starts afresh with each object.
    r.add<Animation>()
        .field("defaultClip", &Animation::defaultClip)
        .field("clips", &Animation::clips)
        .field("clipSet", &Animation::clipSet);
    // These are the tuning values alone. The boolean parameters that select a pose are not scene
    // fields; code sets them with setBool().
    r.add<Animator>()
        .field("walkCycleHz", &Animator::walkCycleHz)
        .field("walkSwing", &Animator::walkSwing)
        .field("walkBob", &Animator::walkBob)
        .field("runCycleHz", &Animator::runCycleHz)
        .field("runSwing", &Animator::runSwing)
        .field("runBob", &Animator::runBob)
        .field("sitLegAngle", &Animator::sitLegAngle)
        .field("sitDrop", &Animator::sitDrop)
        .field("sleepDrop", &Animator::sleepDrop)
        .field("sleepTilt", &Animator::sleepTilt)
        .field("blendSeconds", &Animator::blendSeconds)
        .field("walkWhenIsWalking", &Animator::walkWhenIsWalking);
    registerRenderTypes();
}

}  // namespace rs
