// The station incidents' behaviour classes and their scene fields and operations.
#include "game/incidents/IncidentsTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/common/GatedSpawnerFields.h"
#include "game/incidents/BodyguardHareket.h"
#include "game/incidents/CopObjeyeBakma.h"
#include "game/incidents/CopSpawn.h"
#include "game/incidents/Dilenci.h"
#include "game/incidents/Hirsiz.h"
#include "game/incidents/HirsizSpawner.h"
#include "game/incidents/ObjeyeBakma.h"
#include "game/incidents/Temizlikci.h"

namespace game {

using rs::Required;

// Fills the shared type registry with the eight incident classes. Each chain starts with add for
// one class, then ties name strings to member pointers: field for data, op for methods without
// parameters. The strings are separate from the C++ names, so renaming a member does not rename
// its entry, and a scene that uses the old string depends on it staying as it is. Private state
// such as the thief's hasStolen is left out.
void registerIncidentsTypes() {
    // Set before the registry is touched, so a second call returns without adding any class twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();

    // The helper adds the field list shared by the gated spawners and hands back the chain for the
    // op. The thief does not go through this op: his rearmSpawner sets canSpawn directly.
    gatedSpawnerFields(r.add<HirsizSpawner>()).op("CanSpawnTrue", &HirsizSpawner::CanSpawnTrue);

    // mevcutPara, moneyToSteal and remainingMoney are overwritten by steal(), so values set in a
    // scene last only until the theft. Both ops can be called again without harm to the count:
    // MoveToNextWaypoint returns once he has stolen, HirsizYakala once he is caught.
    r.add<Hirsiz>()
        .field("waypoints", &Hirsiz::waypoints, Required)
        .field("obje", &Hirsiz::obje, Required)
        .field("uiCanvas", &Hirsiz::uiCanvas, Required)
        .field("etkilesimMesafesi", &Hirsiz::etkilesimMesafesi)
        .field("genelOk", &Hirsiz::genelOk)
        .field("HirsizAlert", &Hirsiz::HirsizAlert, Required)
        .field("WaitingText", &Hirsiz::WaitingText, Required)
        .field("paraText", &Hirsiz::paraText, Required)
        .field("paraText2", &Hirsiz::paraText2)
        .field("mevcutPara", &Hirsiz::mevcutPara)
        .field("moneyToSteal", &Hirsiz::moneyToSteal)
        .field("remainingMoney", &Hirsiz::remainingMoney)
        .field("CalinanPara", &Hirsiz::CalinanPara, Required)
        .field("CalinanParaText", &Hirsiz::CalinanParaText, Required)
        .field("partikulSistemi", &Hirsiz::partikulSistemi, Required)
        .field("HirsizYakalandi", &Hirsiz::HirsizYakalandi, Required)
        .field("punchSound", &Hirsiz::punchSound, Required)
        .field("HirsizAlarm", &Hirsiz::HirsizAlarm, Required)
        .field("hirsizNavMesh", &Hirsiz::hirsizNavMesh, Required)
        .field("indisciator", &Hirsiz::indisciator, Required)
        .field("script", &Hirsiz::script, Required)
        .op("MoveToNextWaypoint", &Hirsiz::MoveToNextWaypoint)
        .op("HirsizYakala", &Hirsiz::HirsizYakala);

    // Of these fields, defaultPosition alone is marked Required.
    r.add<BodyguardHareket>()
        .field("defaultPosition", &BodyguardHareket::defaultPosition, Required)
        .field("defaultLookAt", &BodyguardHareket::defaultLookAt)
        .field("shouldMove", &BodyguardHareket::shouldMove)
        .op("MoveTowardsThief", &BodyguardHareket::MoveTowardsThief)
        .op("ReturnToDefaultPosition", &BodyguardHareket::ReturnToDefaultPosition);

    // Each gift has its own op because the amount is fixed in the method; giveMoney, which takes
    // it as a parameter, stays private. mevcutPara is read afresh from the store at each press, so
    // a scene value has no effect on what he can be given. Doubling turnSpeed from 0.35 to 0.7
    // cuts the turn from about 2.9 s to 1.4 s.
    r.add<Dilenci>()
        .field("obje", &Dilenci::obje, Required)
        .field("uiCanvas", &Dilenci::uiCanvas, Required)
        .field("etkilesimMesafesi", &Dilenci::etkilesimMesafesi)
        .field("paraText", &Dilenci::paraText, Required)
        .field("paraText2", &Dilenci::paraText2)
        .field("mevcutPara", &Dilenci::mevcutPara)
        .field("DilenciSound", &Dilenci::DilenciSound, Required)
        .field("DilenciDiyalog", &Dilenci::DilenciDiyalog, Required)
        .field("DilenciThanks", &Dilenci::DilenciThanks, Required)
        .field("turnSpeed", &Dilenci::turnSpeed)
        .field("target", &Dilenci::target, Required)
        .field("d1", &Dilenci::d1, Required)
        .field("d2", &Dilenci::d2, Required)
        .field("d3", &Dilenci::d3, Required)
        .field("d4", &Dilenci::d4, Required)
        .field("d5", &Dilenci::d5, Required)
        .field("d6", &Dilenci::d6, Required)
        .field("d7", &Dilenci::d7, Required)
        .field("d8", &Dilenci::d8, Required)
        .field("d9", &Dilenci::d9, Required)
        .field("d10", &Dilenci::d10, Required)
        .field("d11", &Dilenci::d11, Required)
        .op("ParaVer10", &Dilenci::ParaVer10)
        .op("ParaVer50", &Dilenci::ParaVer50)
        .op("ParaVer100", &Dilenci::ParaVer100)
        .op("DilenciDon", &Dilenci::DilenciDon);

    // copLimit is both the stopping count and the slider's scale, so a scene that changes it
    // shifts the shown cleanliness too. SpawnCop and DestroyAllCops are public but get no op here.
    r.add<CopSpawn>()
        .field("copPrefab", &CopSpawn::copPrefab, Required)
        .field("spawnPoints", &CopSpawn::spawnPoints, Required)
        .field("spawnInterval", &CopSpawn::spawnInterval)
        .field("copLimit", &CopSpawn::copLimit)
        .field("cleanlinessSlider", &CopSpawn::cleanlinessSlider, Required)
        .field("fillImage", &CopSpawn::fillImage, Required)
        .op("RemoveCop", &CopSpawn::RemoveCop)
        .op("UpdateCleanlinessSlider", &CopSpawn::UpdateCleanlinessSlider);

    // CopTutKarakter and trashTakeSes are public yet not listed, since onFirstFrame finds them by
    // path. copKutusu is not Required because only an item with tutorialmi set uses it.
    r.add<ObjeyeBakma>()
        .field("obje", &ObjeyeBakma::obje, Required)
        .field("uiCanvas", &ObjeyeBakma::uiCanvas, Required)
        .field("etkilesimMesafesi", &ObjeyeBakma::etkilesimMesafesi)
        .field("tutorialmi", &ObjeyeBakma::tutorialmi)
        .field("copKutusu", &ObjeyeBakma::copKutusu)
        .op("CopuTut", &ObjeyeBakma::CopuTut);

    // The camera is a Required scene field here, whereas ObjeyeBakma takes the main camera in its
    // first frame.
    r.add<CopObjeyeBakma>()
        .field("obje", &CopObjeyeBakma::obje, Required)
        .field("uiCanvas", &CopObjeyeBakma::uiCanvas, Required)
        .field("etkilesimMesafesi", &CopObjeyeBakma::etkilesimMesafesi)
        .field("kamera", &CopObjeyeBakma::kamera, Required)
        .field("cop", &CopObjeyeBakma::cop, Required)
        .field("script", &CopObjeyeBakma::script, Required)
        .op("CopuAt", &CopObjeyeBakma::CopuAt);

    // The thief's chain uses the names waypoints and MoveToNextWaypoint too; here they are bound
    // to this class's own members.
    r.add<Temizlikci>()
        .field("waypoints", &Temizlikci::waypoints, Required)
        .field("waitTimeAtWaypoint", &Temizlikci::waitTimeAtWaypoint)
        .op("MoveToNextWaypoint", &Temizlikci::MoveToNextWaypoint);
}

}  // namespace game
