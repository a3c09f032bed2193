// The bag-drawn spawners as the scene sees them: each registers the shared spawner's fields
// (in order, the two link arrays required) and SpawnVehicle, then its own CanSpawnTrue, and the
// scene-bound CanSpawnTrue arms the spawner it is called on.
#include "game/common/BagGatedSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "game/incidents/HirsizSpawner.h"
#include "game/market/YayaSpawner1.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {
namespace {

TEST(BagGatedSpawner, EachBagSpawnerRegistersTheSharedFieldsAndItsArmingOperation) {
    GameWorld w;
    const std::vector<std::string> fields = {"vehiclePrefabs", "spawnPoints", "minSpawnInterval", "maxSpawnInterval",
                                             "canSpawn"};
    const std::vector<std::string> operations = {"SpawnVehicle", "CanSpawnTrue"};
    for (const char* name : {HirsizSpawner::kTypeName, YayaSpawner1::kTypeName}) {
        SCOPED_TRACE(name);
        const rs::TypeInfo* type = rs::TypeRegistry::instance().find(name);
        ASSERT_NE(type, nullptr);
        std::vector<std::string> fieldNames, required, operationNames;
        for (const auto& f : type->fields) {
            fieldNames.push_back(f.name);
            if (f.required) required.push_back(f.name);
        }
        for (const auto& o : type->operations) operationNames.push_back(o.name);
        EXPECT_EQ(fieldNames, fields);
        EXPECT_EQ(required, (std::vector<std::string>{"vehiclePrefabs", "spawnPoints"}));
        EXPECT_EQ(operationNames, operations);

        rs::GameObject& o = w.world.create(std::string(name) + "Object");
        rs::Component* c = rs::TypeRegistry::instance().create(name, o);
        ASSERT_NE(c, nullptr);
        auto* spawner = dynamic_cast<BagGatedSpawner*>(c);
        ASSERT_NE(spawner, nullptr);
        EXPECT_STREQ(c->typeName(), name);
        spawner->canSpawn = false;
        type->operation("CanSpawnTrue")->call(*c, "");
        EXPECT_TRUE(spawner->canSpawn);
    }
}

}  // namespace
}  // namespace game::test
