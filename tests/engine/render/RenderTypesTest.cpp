// The render, ui and input components as scene data: their fields load by name, and a copy
// keeps its own material colour.
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/input/PlayerRig.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OffScreenMarker.h"

namespace rs {
namespace {

// Loads one scene text that holds all the component kinds under test, then reads the fields back
// through typed pointers. Objects are looked up by name path, while the lower-case ids serve for
// references inside the scene.
TEST(RenderTypes, SceneFilesSetTheRenderUiAndInputFieldsByName) {
    // Both registrations come before the load, which finds component types by the names in the
    // text. The other test repeats these calls, so they must bear being run twice in one process.
    registerEngineTypes();
    registerRenderTypes();
    Engine engine;
    World world(engine);
    SceneLoader loader(".");
    loader.loadText(world, R"({"objects": [
      {"id": "look", "name": "Look", "components": [
        {"type": "RenderSettings", "skyColor": [0.1, 0.2, 0.3], "ambientIntensity": 0.7, "renderScale": 0.66, "fog": true, "fogEnd": 90},
        {"type": "Light", "lightType": 0, "intensity": 1.2}]},
      {"id": "lamp", "name": "Lamp", "components": [{"type": "Light", "lightType": 1, "range": 6, "color": [1, 0.8, 0.5]}]},
      {"id": "sign", "name": "Sign", "components": [
        {"type": "MeshRenderer", "mesh": "cone", "color": [1, 0, 0, 0.5], "emissive": true, "triangles": [0,0,0, 1,0,0, 0,1,0]},
        {"type": "ParticleEffect", "rate": 12, "loop": false, "randomColors": true, "emitterSize": [4, 0, 4]},
        {"type": "OffScreenMarker", "size": 30}]},
      {"id": "hud", "name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"id": "stick", "name": "Stick", "components": [{"type": "Joystick", "anchorX": 0, "anchorY": 1, "width": 220, "knobColor": [1, 1, 1, 0.9]}]},
        {"id": "panel", "name": "Panel", "components": [{"type": "Image", "stretchX": true, "stretchY": true}]}]},
      {"id": "player", "name": "Player", "components": [{"type": "PlayerRig", "moveSpeed": 5, "joystick": "stick", "mouseLook": false}]}
    ]})");
    auto* settings = world.findByPath("Look")->get<RenderSettings>();
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(settings, nullptr);
    // The scene gives three numbers, so the fourth, alpha, has to come out as 1.
    EXPECT_EQ(settings->skyColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(settings->renderScale, 0.66f);
    EXPECT_TRUE(settings->fog);
    EXPECT_EQ(RenderSettings::find(world), settings);
    // The scene key is "lightType" because "type" already names the component; its value 1 must
    // arrive as the point light.
    EXPECT_EQ(world.findByPath("Lamp")->get<Light>()->type, Light::kPoint);
    EXPECT_FLOAT_EQ(world.findByPath("Lamp")->get<Light>()->range, 6);
    auto* mesh = world.findByPath("Sign")->get<MeshRenderer>();
    EXPECT_EQ(mesh->mesh, "cone");
    EXPECT_TRUE(mesh->emissive);
    // The count is of floats, not triangles: three corners of three coordinates make 9, a single
    // triangle.
    EXPECT_EQ(mesh->triangles.size(), 9u);
    auto* fx = world.findByPath("Sign")->get<ParticleEffect>();
    EXPECT_FALSE(fx->loop);
    EXPECT_EQ(fx->emitterSize, (Vec3{4, 0, 4}));
    EXPECT_FLOAT_EQ(world.findByPath("Sign")->get<OffScreenMarker>()->size, 30);
    // A child is reached through its parent's name, so this also shows that "children" were nested
    // under the HUD.
    auto* stick = world.findByPath("HUD/Stick")->get<Joystick>();
    EXPECT_FLOAT_EQ(stick->anchorY, 1);
    EXPECT_FLOAT_EQ(stick->width, 220);
    EXPECT_TRUE(world.findByPath("HUD/Panel")->get<Image>()->stretchY);
    auto* rig = world.findByPath("Player")->get<PlayerRig>();
    EXPECT_FLOAT_EQ(rig->moveSpeed, 5);
    // The scene gives the id "stick"; the reference must resolve to the very Joystick component on
    // that object, not to an equal one.
    EXPECT_EQ(rig->joystick.get(), stick);
    EXPECT_FALSE(rig->mouseLook);
}

// Changes the copy and then checks the source, which would turn blue too if both renderers shared
// one colour.
TEST(RenderTypes, ACopiedObjectHasItsOwnMaterialColour) {
    registerEngineTypes();
    registerRenderTypes();
    Engine engine;
    World world(engine);
    GameObject& car = world.create("Car");
    car.add<MeshRenderer>().color = {1, 0, 0, 1};
    GameObject& copy = world.copy(car, {5, 0, 0}, {});
    ASSERT_NE(copy.get<MeshRenderer>(), nullptr);
    // The copy has to start out red like its source, or the check after the change would prove
    // little.
    EXPECT_EQ(copy.get<MeshRenderer>()->color, (Color{1, 0, 0, 1}));
    copy.get<MeshRenderer>()->color = {0, 0, 1, 1};
    EXPECT_EQ(car.get<MeshRenderer>()->color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace rs
