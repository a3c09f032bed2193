// The game's behaviour classes, their scene fields and their scene-bound operations.
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "game/common/GatedSpawner.h"
#include "game/common/GatedSpawnerFields.h"
#include "game/forecourt/BenzinSpawner.h"
#include "game/forecourt/BenzinligeGelenAraba.h"
#include "game/forecourt/ForecourtTypes.h"
#include "game/forecourt/BenzinliktenGidenAraba.h"
#include "game/forecourt/PompayaBak.h"
#include "game/forecourt/PompayiCek.h"
#include "game/forecourt/PompayiTak.h"
#include "game/forecourt/TriggerExample.h"
#include "game/forecourt/TriggerStop.h"
#include "game/market/MarketTypes.h"
#include "game/monetization/MonetizationTypes.h"
#include "game/pet/PetTypes.h"
#include "game/purchases/PurchasesTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/world/WorldPropsTypes.h"
#include "game/world/WorldTypes.h"
#include "game/incidents/IncidentsTypes.h"
#include "game/shell/GenelScript.h"
#include "game/shell/ShellTypes.h"

namespace game {

using rs::Required;

// Fills the type registry in three stages: the engine's types, one helper per game area, then the
// classes whose entries are written out here. GatedSpawner goes in before BenzinSpawner, whose
// entry inherits from it by name, so keep that order when moving lines.
void registerGameTypes() {
    // The flag lives across calls, so a second call returns before it touches the registry and no
    // class is added twice. It is a plain bool without locking, so the first call must not race
    // with another.
    static bool done = false;
    if (done) return;
    // Set before the work, not after it: a registration helper that called back into this function
    // would return at once instead of recursing. The price is that a run cut short by an exception
    // is not repeated by a later call.
    done = true;
    rs::registerEngineTypes();
    // Must stay a reference, since entries added to a copy would not reach the shared registry.
    // The area helpers take no argument; r serves the entries written out in this function.
    auto& r = rs::TypeRegistry::instance();

    // Shell
    registerShellTypes();
    registerPlayerTypes();
    registerWorldTypes();
    registerForecourtServiceTypes();
    registerMarketTypes();
    registerWorldPropsTypes();
    registerIncidentsTypes();
    registerMonetizationTypes();
    registerPurchasesTypes();
    registerPetTypes();
    // The quoted name and the member pointer are independent. Renaming the C++ member changes the
    // pointer alone, while the string has to stay as it is for as long as scene data refers to it.
    // This holds for the entries below as well.
    r.add<GenelScript>().field("paraText", &GenelScript::paraText, Required).op("GuncelleParaText", &GenelScript::GuncelleParaText);

    // Shared patterns
    gatedSpawnerFields(r.add<GatedSpawner>());

    // Forecourt
    r.add<BenzinSpawner>().inherits("GatedSpawner").op("SetSpawnActive", &BenzinSpawner::SetSpawnActive);
    // Three links are marked Required here: waypoints, DurumTexti and scriptPompa. Code that uses
    // the unmarked ones, such as wheelMeshes or PompayiCekScript, has to allow for a scene that
    // leaves them out.
    r.add<BenzinligeGelenAraba>()
        .field("waypoints", &BenzinligeGelenAraba::waypoints, Required)
        .field("wheelMeshes", &BenzinligeGelenAraba::wheelMeshes)
        .field("DurumTexti", &BenzinligeGelenAraba::DurumTexti, Required)
        .field("scriptPompa", &BenzinligeGelenAraba::scriptPompa, Required)
        .field("PompayiCekGameobject", &BenzinligeGelenAraba::PompayiCekGameobject)
        .field("PompayiCekScript", &BenzinligeGelenAraba::PompayiCekScript)
        .field("scriptPompaci", &BenzinligeGelenAraba::scriptPompaci)
        .field("PompaciSayi", &BenzinligeGelenAraba::PompaciSayi)
        .op("MoveToNextWaypoint", &BenzinligeGelenAraba::MoveToNextWaypoint)
        .op("RotateWheels", &BenzinligeGelenAraba::RotateWheels);
    // Shares the waypoints and wheelMeshes fields and two operations by name with
    // BenzinligeGelenAraba, but through its own members, so a change to one entry does not carry
    // over to the other. StartON is registered for this class and not for that one.
    r.add<BenzinliktenGidenAraba>()
        .field("waypoints", &BenzinliktenGidenAraba::waypoints, Required)
        .field("wheelMeshes", &BenzinliktenGidenAraba::wheelMeshes)
        .field("script", &BenzinliktenGidenAraba::script, Required)
        .field("script2", &BenzinliktenGidenAraba::script2, Required)
        .op("StartON", &BenzinliktenGidenAraba::StartON)
        .op("MoveToNextWaypoint", &BenzinliktenGidenAraba::MoveToNextWaypoint)
        .op("RotateWheels", &BenzinliktenGidenAraba::RotateWheels);
    // Has no fields or operations to list; the bare add still makes the class known to the
    // registry.
    r.add<TriggerExample>();
    r.add<TriggerStop>().field("agent", &TriggerStop::agent, Required).field("horn1", &TriggerStop::horn1);
    // Nine fields, from obje to ses and from objectToTeleport to BurayaTeleport, recur with the
    // same names and the same Required marks in PompayiTak and PompayiCek. Nothing ties the three
    // lists together, so a change to a common field has to be made in each.
    r.add<PompayaBak>()
        .field("obje", &PompayaBak::obje, Required)
        .field("uiCanvas", &PompayaBak::uiCanvas, Required)
        .field("etkilesimMesafesi", &PompayaBak::etkilesimMesafesi)
        .field("PompayiAlUI", &PompayaBak::PompayiAlUI, Required)
        .field("PompaOK", &PompayaBak::PompaOK)
        .field("ses", &PompayaBak::ses)
        .field("objectToTeleport", &PompayaBak::objectToTeleport, Required)
        .field("targetObject", &PompayaBak::targetObject, Required)
        .field("BurayaTeleport", &PompayaBak::BurayaTeleport, Required)
        .field("PumpCollider", &PompayaBak::PumpCollider, Required)
        .op("PompayiTut", &PompayaBak::PompayiTut);
    // The operation is PompayiTak2 because C++ reserves a class's own name for its constructors.
    // DurumTexti is Required here, whereas both sound fields, ses and GazDolmaSesi, are not.
    r.add<PompayiTak>()
        .field("obje", &PompayiTak::obje, Required)
        .field("uiCanvas", &PompayiTak::uiCanvas, Required)
        .field("etkilesimMesafesi", &PompayiTak::etkilesimMesafesi)
        .field("PompayiAlUI", &PompayiTak::PompayiAlUI, Required)
        .field("PompaOK", &PompayiTak::PompaOK)
        .field("ses", &PompayiTak::ses)
        .field("GazDolmaSesi", &PompayiTak::GazDolmaSesi)
        .field("DurumTexti", &PompayiTak::DurumTexti, Required)
        .field("PompayiCekObject", &PompayiTak::PompayiCekObject, Required)
        .field("objectToTeleport", &PompayiTak::objectToTeleport, Required)
        .field("targetObject", &PompayiTak::targetObject, Required)
        .field("BurayaTeleport", &PompayiTak::BurayaTeleport, Required)
        .op("PompayiTak2", &PompayiTak::PompayiTak2)
        .op("DoluyorTextLang", &PompayiTak::DoluyorTextLang)
        .op("BittiTextLang", &PompayiTak::BittiTextLang);
    // Among the money fields only paraText is Required; the animation, object and text links
    // beside it may be absent. As in PompayiTak, the operation's name differs from the class name
    // by its trailing 2.
    r.add<PompayiCek>()
        .field("obje", &PompayiCek::obje, Required)
        .field("uiCanvas", &PompayiCek::uiCanvas, Required)
        .field("etkilesimMesafesi", &PompayiCek::etkilesimMesafesi)
        .field("PompayiAlUI", &PompayiCek::PompayiAlUI, Required)
        .field("PompaOK", &PompayiCek::PompaOK)
        .field("ses", &PompayiCek::ses)
        .field("ArabaSesi", &PompayiCek::ArabaSesi)
        .field("DurumTexti", &PompayiCek::DurumTexti, Required)
        .field("script", &PompayiCek::script, Required)
        .field("objectToTeleport", &PompayiCek::objectToTeleport, Required)
        .field("targetObject", &PompayiCek::targetObject, Required)
        .field("BurayaTeleport", &PompayiCek::BurayaTeleport, Required)
        .field("ThanksSesler", &PompayiCek::ThanksSesler)
        .field("MoneyEarn", &PompayiCek::MoneyEarn)
        .field("MoneyKazanObject", &PompayiCek::MoneyKazanObject)
        .field("MoneyKazanAnim", &PompayiCek::MoneyKazanAnim)
        .field("MoneyKazanText", &PompayiCek::MoneyKazanText)
        .field("AllMoneyAnim", &PompayiCek::AllMoneyAnim)
        .field("paraText", &PompayiCek::paraText, Required)
        .field("SmileEmoji", &PompayiCek::SmileEmoji)
        .field("eklenenPara", &PompayiCek::eklenenPara)
        .field("pompaBakBoxCollider", &PompayiCek::pompaBakBoxCollider, Required)
        .op("PompayiCek2", &PompayiCek::PompayiCek2);
}

}  // namespace game
