// A small station for the dog's tests: flat ground with a navigation mesh, the player with the
// main camera, a money label, the advert behaviour, the dog-command panel, three waypoints, and
// the real dog and dog-yard templates wired the way the station wires them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/SceneLookups.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/monetization/MonetizationTypes.h"
#include "game/pet/HayvanKontrol.h"
#include "game/pet/KopekHareket.h"
#include "game/pet/PetTypes.h"

namespace game::pet_test {

inline constexpr float kFrame = 0.02f;

inline const char* kPetScene = R"({"objects": [
  {"id": "ground", "name": "Ground", "position": [0, -0.1, 0],
   "components": [{"type": "BoxCollider", "size": [80, 0.2, 80]}, {"type": "NavSurface", "size": [80, 0.2, 80]}]},
  {"id": "player", "name": "Player", "tag": "Player", "position": [0, 0, -20],
   "components": [{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}],
   "children": [{"id": "player.camera", "name": "Camera", "position": [0, 1.6, 0],
                 "components": [{"type": "Camera", "isMain": true}]}]},
  {"id": "hud", "name": "HUD", "components": [{"type": "Canvas", "order": 10}],
   "children": [{"id": "hud.money", "name": "MoneyLabel", "components": [{"type": "Label"}]}]},
  {"id": "adverts", "name": "Adverts", "components": [{"type": "Reklam"}]},
  {"id": "pet.commands", "prefab": "pet_commands"},
  {"id": "wp", "name": "DogWaypoints", "children": [
    {"id": "wp.0", "name": "W0", "position": [8, 0, 0]},
    {"id": "wp.1", "name": "W1", "position": [-8, 0, 4]},
    {"id": "wp.2", "name": "W2", "position": [0, 0, 10]}]},
  {"id": "pet.dog", "prefab": "pet_dog", "position": [0, 0, 0], "active": DOG_ACTIVE,
   "set": {"dog": {"KopekHareket.waypoints": ["wp.0", "wp.1", "wp.2"], "KopekHareket.paraText": "hud.money",
                   "KopekHareket.player": "player"}}})";

inline const char* kYardEntry = R"(,
  {"id": "pet.yard", "prefab": "pet_yard", "position": [-20, 0, -20],
   "set": {"yard": {"HayvanKontrol.dog": "pet.dog", "HayvanKontrol.paraText": "hud.money",
                    "HayvanKontrol.reklamScript": "adverts", "HayvanKontrol.KopekCagirma": "pet.commands"}}})";

class PetWorld : public ::testing::Test {
protected:
    rs::Engine engine;
    std::unique_ptr<rs::World> world;

    PetWorld() {
        registerGameTypes();
        registerMonetizationTypes();
        registerPetTypes();
        engine.random.reseed(11);
        rs::log::clearHistory();
    }

    rs::KeyStore& store() { return *engine.store; }

    // Loads the fixture station. `withYard` false leaves the dog button out, so the dog stays as
    // the scene has it (`dogActive`).
    void load(bool dogActive = true, bool withYard = false) {
        std::string text = kPetScene;
        text.replace(text.find("DOG_ACTIVE"), 10, dogActive ? "true" : "false");
        if (withYard) text += kYardEntry;
        text += "\n]}";
        world = rs::GameHost::makeWorld(engine);
        rs::SceneLoader(std::string(ROADSIDE_SOURCE_DIR) + "/assets").loadText(*world, text, "pet_fixture.json");
    }

    void frame() { world->frame(kFrame); }
    void run(float seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) frame();
    }
    bool runUntil(const std::function<bool()>& done, float seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    rs::GameObject& object(const std::string& id) { return support::byId(*world, id); }
    template <class T>
    T& component(const std::string& id) {
        T* c = object(id).get<T>();
        if (!c) throw std::runtime_error(id + " has no " + T::kTypeName);
        return *c;
    }

    KopekHareket& dog() { return component<KopekHareket>("pet.dog"); }
    rs::NavAgent& agent() { return component<rs::NavAgent>("pet.dog"); }
    rs::Animator& animator() { return component<rs::Animator>("pet.dog"); }
    rs::Animation& heart() { return component<rs::Animation>("pet.dog/heart"); }
    rs::Label& label(const std::string& id) { return component<rs::Label>(id); }
    bool flag(const char* name) { return animator().getBool(name); }
    // Where the dog's agent is headed, as one of the waypoint ids, or "" for none of them.
    std::string destinationWaypoint() {
        for (const char* id : {"wp.0", "wp.1", "wp.2"})
            if (rs::distance(agent().destination(), object(id).position()) < 0.3f) return id;
        return "";
    }
    // Stands the camera `distance` in front of the dog's middle and aims it at the dog.
    void lookAtDog(float distance, rs::Vec3 aimOffset = {}) {
        rs::GameObject& cam = object("player.camera");
        const rs::Vec3 centre = object("pet.dog").position() + rs::Vec3{0, 0.5f, 0};
        const rs::Vec3 eye = centre + rs::Vec3{0, 0, -distance};
        cam.setPosition(eye);
        cam.setRotation(rs::Quat::lookRotation(centre + aimOffset - eye));
    }
};

}  // namespace game::pet_test
