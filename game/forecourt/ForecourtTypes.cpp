// The pump attendant and the charging and wash bays: their scene fields and scene-bound
// operations.
#include "game/forecourt/ForecourtTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/common/GatedSpawnerFields.h"
#include "game/forecourt/ChargingAraba.h"
#include "game/forecourt/ChargingArabaSpawn.h"
#include "game/forecourt/PompaciYuru.h"
#include "game/forecourt/WashingAraba.h"

namespace game {

namespace {

using rs::Required;

// The fields both bay cars carry, in their declaration order.
template <class Car>
rs::TypeBuilder<Car>& bayCarFields(rs::TypeBuilder<Car>& b) {
    // The template is instantiated for each car class, so every entry is bound to that class's own
    // builder. The chain returns the caller's builder, which lets a class add further entries
    // after these; the reference is good only while that builder lives. A field added here appears
    // on both bay cars.
    return b.field("waypoints", &Car::waypoints, Required)
        .field("secondaryWaypoints", &Car::secondaryWaypoints, Required)
        .field("wheelMeshes", &Car::wheelMeshes)
        .field("waitTime", &Car::waitTime)
        .field("paraText", &Car::paraText, Required)
        .field("paraText2", &Car::paraText2, Required)
        .field("VerilenParaUI", &Car::VerilenParaUI, Required)
        .field("VerilenParaText", &Car::VerilenParaText, Required)
        .field("eklenenPara", &Car::eklenenPara)
        .field("buySound", &Car::buySound)
        .field("script", &Car::script, Required)
        .op("MoveToNextWaypoint", &Car::MoveToNextWaypoint)
        .op("RotateWheels", &Car::RotateWheels);
}

}  // namespace

void registerForecourtServiceTypes() {
    // The flag lasts for the whole program and is set before the first entry is added, so a
    // repeated call returns without adding the types twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();

    // The wait and shouldMove are plain values with defaults in the class, so they carry no
    // Required mark, and neither does the look target: without it the attendant simply does not
    // turn.
    r.add<PompaciYuru>()
        .field("target", &PompaciYuru::target, Required)
        .field("defaultPosition", &PompaciYuru::defaultPosition, Required)
        .field("lookAtTarget", &PompaciYuru::lookAtTarget)
        .field("waitTimeAtWaypoint", &PompaciYuru::waitTimeAtWaypoint)
        .field("shouldMove", &PompaciYuru::shouldMove)
        .op("MoveToTarget", &PompaciYuru::MoveToTarget)
        .op("ReturnToDefaultPosition", &PompaciYuru::ReturnToDefaultPosition);

    // Listed here rather than inherited, so this does not depend on when GatedSpawner is registered.
    gatedSpawnerFields(r.add<ChargingArabaSpawn>()).op("SetSpawnActive", &ChargingArabaSpawn::SetSpawnActive);

    // The builder needs a name because bayCarFields takes a non-const reference, which a temporary
    // cannot bind to.
    auto charging = r.add<ChargingAraba>();
    bayCarFields(charging);
    auto washing = r.add<WashingAraba>();
    // Continues on the returned builder, so the wash-only fields follow the shared ones.
    bayCarFields(washing)
        .field("WashAnim", &WashingAraba::WashAnim)
        .field("carWashSes", &WashingAraba::carWashSes)
        .field("water1", &WashingAraba::water1)
        .field("water2", &WashingAraba::water2)
        .field("water3", &WashingAraba::water3)
        .field("water4", &WashingAraba::water4);
}

}  // namespace game
