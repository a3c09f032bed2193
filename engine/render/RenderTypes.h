// Registers the render, ui and input modules' component classes with the type registry:
// MeshRenderer, Light, RenderSettings, ParticleEffect, Joystick, OffScreenMarker, PlayerRig,
// and the widget fields added since the first widgets (stretchX, stretchY). Call once at
// start-up; calling it again does nothing. Independent of the order of the other registrations.
#pragma once

namespace rs {
void registerRenderTypes();
}
