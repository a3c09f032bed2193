// The ball games, small props, traffic and pedestrians: their scene fields and scene-bound
// operations.
#include "game/world/WorldPropsTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/world/Basketbol.h"
#include "game/world/BasketbolPota.h"
#include "game/world/CekCek.h"
#include "game/world/FindMeshColliders.h"
#include "game/world/Futbol.h"
#include "game/world/LookAtCamera.h"
#include "game/world/RandomizeIndividualCarColor.h"
#include "game/world/RotateObject.h"
#include "game/world/TimedSpawner.h"
#include "game/world/VehicleSpawner.h"
#include "game/world/WaypointAdjuster.h"
#include "game/world/WaypointController.h"
#include "game/world/WaypointMover.h"
#include "game/world/YayaSesleri.h"
#include "game/world/YayaSpawner.h"
#include "game/world/YolTakip.h"
#include "game/world/Yuru.h"

namespace game {

// Each add<T>() opens the entry of one class, and the calls chained to it tie a name to a member:
// field() to a data member, op() to a method. The compiler checks the member pointers but not the
// strings, so after a member is renamed the old string still compiles and has to be changed by
// hand wherever the name should follow.
void registerWorldPropsTypes() {
    // The flag outlives the call, so a second call returns before it reaches the registry and no
    // class is added twice.
    static bool done = false;
    if (done) return;
    // Set before the first add, so a call made while registration is still running would also
    // return at once.
    done = true;
    using rs::Required;
    // Bound as a reference so that the adds below reach the shared registry and not a local copy.
    auto& r = rs::TypeRegistry::instance();

    // Ball games
    r.add<Basketbol>()
        .field("obje", &Basketbol::obje, Required)
        .field("uiCanvas", &Basketbol::uiCanvas, Required)
        .field("etkilesimMesafesi", &Basketbol::etkilesimMesafesi)
        .field("kamera", &Basketbol::kamera, Required)
        .field("basketRigid", &Basketbol::basketRigid, Required)
        .field("BurayaTP", &Basketbol::BurayaTP, Required)
        .field("BasketBurayaTP", &Basketbol::BasketBurayaTP, Required)
        .field("throwForce", &Basketbol::throwForce)
        .field("TopuFirlatUI", &Basketbol::TopuFirlatUI, Required)
        .field("genelOk", &Basketbol::genelOk)
        .field("playerCamera", &Basketbol::playerCamera, Required)
        .field("upwardForceRatio", &Basketbol::upwardForceRatio)
        .field("grabSound", &Basketbol::grabSound)
        .field("firlatSound", &Basketbol::firlatSound)
        .field("yerSound", &Basketbol::yerSound)
        .op("BasketbolTopuAl", &Basketbol::BasketbolTopuAl)
        .op("BasketbolTopuFirlat", &Basketbol::BasketbolTopuFirlat);
    // The member names shared with Basketbol, such as uiCanvas and genelOk, are bound again here
    // to Futbol's own members; a change to one class's entry leaves the other as it was. SutCekUI
    // carries no Required mark, while its counterpart TopuFirlatUI does.
    r.add<Futbol>()
        .field("top", &Futbol::top, Required)
        .field("uiCanvas", &Futbol::uiCanvas, Required)
        .field("etkilesimMesafesi", &Futbol::etkilesimMesafesi)
        .field("kamera", &Futbol::kamera, Required)
        .field("topRigid", &Futbol::topRigid, Required)
        .field("sutKuvveti", &Futbol::sutKuvveti)
        .field("SutCekUI", &Futbol::SutCekUI)
        .field("genelOk", &Futbol::genelOk)
        .field("playerCamera", &Futbol::playerCamera, Required)
        .field("upwardForceRatio", &Futbol::upwardForceRatio)
        .field("topSes", &Futbol::topSes)
        .field("TopaVurdu", &Futbol::TopaVurdu)
        .op("SutCek", &Futbol::SutCek);
    r.add<BasketbolPota>()
        .field("sesKaynagi", &BasketbolPota::sesKaynagi)
        .field("partikulSistemi", &BasketbolPota::partikulSistemi);

    // Small props
    r.add<CekCek>()
        .field("CekCekGame", &CekCek::CekCekGame, Required)
        .field("particleSystem", &CekCek::particleSystem)
        .field("CekCekAnim", &CekCek::CekCekAnim, Required)
        .op("CekCekOynat", &CekCek::CekCekOynat)
        .op("CekCekOynatNO", &CekCek::CekCekOynatNO);
    r.add<RotateObject>()
        .field("rotationSpeed", &RotateObject::rotationSpeed)
        .field("rotationInterval", &RotateObject::rotationInterval);
    // This class and the next are registered by type alone, with no scene fields and no
    // operations.
    r.add<LookAtCamera>();
    r.add<FindMeshColliders>();

    // Traffic
    r.add<TimedSpawner>()
        .field("vehiclePrefabs", &TimedSpawner::vehiclePrefabs, Required)
        .field("spawnPoints", &TimedSpawner::spawnPoints, Required)
        .field("minSpawnInterval", &TimedSpawner::minSpawnInterval)
        .field("maxSpawnInterval", &TimedSpawner::maxSpawnInterval);
    // The base is named by a string, which has to match the class name registered just above. The
    // spawner fields, such as vehiclePrefabs and the two intervals, are listed only there and not
    // repeated here; this entry adds what is particular to the derived class.
    r.add<VehicleSpawner>()
        .inherits("TimedSpawner")
        .field("canSpawn", &VehicleSpawner::canSpawn)
        .op("SpawnVehicle", &VehicleSpawner::SpawnVehicle);
    // The route is Required because a car with an empty one never drives, while a car without
    // wheel objects still does. MoveToNextWaypoint, run as an operation, advances the route at
    // once: the distance check sits in the physics step and not in the method. The wheel speed is
    // private and not registered, so it keeps its default of 2.
    r.add<WaypointController>()
        .field("waypoints", &WaypointController::waypoints, Required)
        .field("wheelMeshes", &WaypointController::wheelMeshes)
        .op("MoveToNextWaypoint", &WaypointController::MoveToNextWaypoint)
        .op("RotateWheels", &WaypointController::RotateWheels);
    // Both distances have defaults in the class, 10 and 0.5, so neither is Required. Running
    // AdjustHeight again over the same ground is harmless with these values: the ray starts 0.5 m
    // above the ground, hits it again and gives the same height.
    r.add<WaypointAdjuster>()
        .field("rayDistance", &WaypointAdjuster::rayDistance)
        .field("heightOffset", &WaypointAdjuster::heightOffset)
        .op("AdjustHeight", &WaypointAdjuster::AdjustHeight);
    r.add<RandomizeIndividualCarColor>().field("carRenderer", &RandomizeIndividualCarColor::carRenderer, Required);
    // The one speed value sets both the movement and the turn rate, so raising it in a scene also
    // makes the object turn faster.
    r.add<WaypointMover>()
        .field("speed", &WaypointMover::speed)
        .field("waypoints", &WaypointMover::waypoints, Required);
    // HedefeGit moves the index on each time it sets a destination, so running it as an operation
    // sends the agent to the following point before the current one is reached. The turn rate is
    // private and not registered, so it stays at 5.
    r.add<YolTakip>()
        .field("hedefNoktalari", &YolTakip::hedefNoktalari, Required)
        .op("HedefeGit", &YolTakip::HedefeGit)
        .op("Dondur", &YolTakip::Dondur);

    // Pedestrians
    r.add<YayaSpawner>()
        .inherits("TimedSpawner")
        .op("SpawnVehicle", &YayaSpawner::SpawnVehicle)
        .op("InitializeAvailableVehicles", &YayaSpawner::InitializeAvailableVehicles);
    // The agent is a private link obtained in the first-frame step, so it is not offered as a
    // scene field.
    r.add<Yuru>()
        .field("waypoints", &Yuru::waypoints, Required)
        .op("MoveToNextWaypoint", &Yuru::MoveToNextWaypoint);
    // Not marked Required: the footstep loop copes with an empty link by warning once and carrying
    // on silently.
    r.add<YayaSesleri>().field("audioSource", &YayaSesleri::audioSource);
}

}  // namespace game
