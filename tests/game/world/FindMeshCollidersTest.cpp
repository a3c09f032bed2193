// The developer aid that lists mesh colliders: one info line per collider on an active object,
// in scene order, and none in a scene without them.
#include "game/world/FindMeshColliders.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "tests/game/world/WorldPropsFixture.h"

namespace game::test {
namespace {

// Stands in for a mesh collider class.
class MeshCollider : public rs::Component {
    RS_COMPONENT(MeshCollider)
};

TEST(FindMeshColliders, WritesTheNameOfEachActiveObjectWithAMeshColliderInSceneOrder) {
    PropsWorld w;
    w.marker("Rock", {}).add<MeshCollider>();
    rs::GameObject& hidden = w.marker("Hidden", {});
    hidden.add<MeshCollider>();
    hidden.setActive(false);
    rs::GameObject& hill = w.marker("Hill", {});
    w.marker("Cave", {}, &hill).add<MeshCollider>();
    w.marker("Crate", {}).add<rs::BoxCollider>();
    w.marker("Tools", {}).add<FindMeshColliders>();
    w.steps(3);

    std::string listed;
    for (const std::string& line : rs::log::history())
        if (line.find(FindMeshColliders::kLine) != std::string::npos) listed += line.substr(line.find(FindMeshColliders::kLine)) + "\n";
    EXPECT_EQ(listed, "Mesh Collider'lı Objeler: Rock\nMesh Collider'lı Objeler: Cave\n");
}

TEST(FindMeshColliders, WritesNothingInASceneWithoutMeshColliders) {
    PropsWorld w;
    w.marker("Crate", {}).add<rs::BoxCollider>();
    w.marker("Tools", {}).add<FindMeshColliders>();
    w.steps(3);
    EXPECT_EQ(w.lines(FindMeshColliders::kLine), 0);
}

}  // namespace
}  // namespace game::test
