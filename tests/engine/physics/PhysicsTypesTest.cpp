// Scene registration of the physics components: names, fields and the abstract base.
#include "engine/physics/PhysicsTypes.h"

#include "PhysicsFixture.h"
#include "engine/scene/TypeRegistry.h"

namespace rs::physics_test {
namespace {

TEST(PhysicsTypes, RegistersEveryColliderAndTheRigidbodyWithTheirFields) {
    registerPhysicsTypes();
    registerPhysicsTypes();  // a second call changes nothing
    const TypeRegistry& r = TypeRegistry::instance();
    struct Type {
        const char* name;
        std::vector<std::string> fields;
    };
    // Each list puts the two fields shared by the colliders first, then the type's own; the order
    // matters because the lists are compared as whole vectors.
    const std::vector<Type> types = {
        {"BoxCollider", {"isTrigger", "ignoreRaycast", "center", "size"}},
        {"SphereCollider", {"isTrigger", "ignoreRaycast", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "ignoreRaycast", "center", "radius", "height"}},
        {"Rigidbody", {"isKinematic", "useGravity", "mass", "drag"}},
    };
    for (const Type& t : types) {
        SCOPED_TRACE(t.name);
        const TypeInfo* info = r.find(t.name);
        // Asserted, not expected, because the lines below dereference info.
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->create);
        std::vector<std::string> names;
        for (const FieldInfo& f : info->fields) names.push_back(f.name);
        // Vector equality checks order and count too, so a field added again by the second
        // registration would fail here.
        EXPECT_EQ(names, t.fields);
    }
    // The base can be looked up by name, but its empty create means no object can be given a bare
    // Collider.
    const TypeInfo* base = r.find("Collider");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->create) << "abstract";
}

TEST_F(PhysicsTest, ARegisteredColliderMadeAndCopiedByNameKeepsItsFields) {
    registerPhysicsTypes();
    GameObject& source = world.create("source");
    // The source stays off to the end, so only the copy can answer the ray.
    source.setActive(false);
    auto* made = dynamic_cast<BoxCollider*>(TypeRegistry::instance().create("BoxCollider", source));
    ASSERT_NE(made, nullptr);
    made->size = {2, 2, 2};
    made->isTrigger = true;
    GameObject& copy = world.copy(source, {0, 0, 5}, Quat{});
    copy.setActive(true);
    auto* copied = copy.get<BoxCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->size, (Vec3{2, 2, 2}));
    EXPECT_TRUE(copied->isTrigger);
    // No step runs first: the copy must be placed in the physics world as soon as it is switched
    // on.
    auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &copy);
    // Centre at z = 5 minus half of the copied size 2 gives 4; a size of 1 would give 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4);
}

}  // namespace
}  // namespace rs::physics_test
