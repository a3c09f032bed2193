// FindMeshColliders: a developer aid. In its first-frame step it writes one info line per mesh
// collider on the scene's active objects, in scene order: "Mesh Collider'lı Objeler: " and the
// object's name. Colliders are known to the registry by class name, so any class registered as
// "MeshCollider" is found; a scene without one writes nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class FindMeshColliders : public rs::Behaviour {
    RS_COMPONENT(FindMeshColliders)
public:
    static constexpr const char* kLine = "Mesh Collider'lı Objeler: ";
    static constexpr const char* kMeshColliderType = "MeshCollider";

    void onFirstFrame() override;
};

}  // namespace game
