// Screen panels of the platform services, built from the ui module's widgets.
#include "engine/services/ServicePanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

namespace rs::services {

// Builds the widgets of a service panel, each as a new object under a canvas made by makeCanvas.
// Nothing is drawn or wired here: the objects wait for the ui layout, which lists them in child
// order and treats later ones as being on top. A backdrop therefore has to come before the buttons
// it lies under, or it would take their taps.
GameObject& makeCanvas(World& world, GameObject* parent, const std::string& name, int order) {
    GameObject& o = world.create(name, parent);
    o.add<Canvas>().order = order;
    return o;
}

void addBackdrop(World& world, GameObject& canvas, Color color) {
    GameObject& o = world.create("Backdrop", &canvas);
    Image& img = o.add<Image>();
    // With both stretch flags set, layout takes the canvas's own size and does not read the width
    // and height below.
    img.stretchX = img.stretchY = true;
    img.width = 1280;
    img.height = 720;
    img.color = color;
    img.raycastTarget = true;
}

void addPanel(World& world, GameObject& canvas, const std::string& name, float offsetX, float offsetY, float w,
              float h, Color color) {
    GameObject& o = world.create(name, &canvas);
    Image& img = o.add<Image>();
    img.offsetX = offsetX;
    img.offsetY = offsetY;
    img.width = w;
    img.height = h;
    img.color = color;
}

Label& addLabel(World& world, GameObject& canvas, const std::string& name, const std::string& text, float offsetY,
                float fontSize, Color color) {
    GameObject& o = world.create(name, &canvas);
    Label& l = o.add<Label>();
    l.text = text;
    l.offsetY = offsetY;
    l.width = 900;
    // The box height follows the font: size 30 gives 48, room for one line at the renderer's 1.08
    // line spacing.
    l.height = fontSize * 1.6f;
    l.fontSize = fontSize;
    l.color = color;
    return l;
}

Button& addButton(World& world, GameObject& canvas, const std::string& name, const std::string& text,
                  GameObject& target, const std::string& operation, float offsetX, float offsetY, Color color) {
    GameObject& o = world.create(name, &canvas);
    Button& b = o.add<Button>();
    b.text = text;
    b.target = ObjectRef(&target);
    b.operation = operation;
    b.offsetX = offsetX;
    b.offsetY = offsetY;
    b.width = 220;
    b.height = 64;
    b.fontSize = 28;
    b.color = color;
    return b;
}

}  // namespace rs::services
