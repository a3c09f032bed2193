// Small builders for the screen panels the platform services draw (advert strips, the
// full-screen advert, the purchase dialog). The objects made here belong to the world like any
// other; main thread only.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace rs {

class World;
class GameObject;
class Label;
class Button;

namespace services {

// A screen canvas object under `parent` (nullptr: a root) with the given draw order.
GameObject& makeCanvas(World& world, GameObject* parent, const std::string& name, int order);
// A full-screen backdrop that also takes every tap that reaches it, so nothing under the
// panel can be pressed.
void addBackdrop(World& world, GameObject& canvas, Color color);
// A rectangle centred at `offset` from the screen centre, `w` x `h` reference pixels.
void addPanel(World& world, GameObject& canvas, const std::string& name, float offsetX, float offsetY, float w,
              float h, Color color);
Label& addLabel(World& world, GameObject& canvas, const std::string& name, const std::string& text, float offsetY,
                float fontSize, Color color);
// A button calling "Class.Operation" on `target`.
Button& addButton(World& world, GameObject& canvas, const std::string& name, const std::string& text,
                  GameObject& target, const std::string& operation, float offsetX, float offsetY, Color color);

}  // namespace services
}  // namespace rs
