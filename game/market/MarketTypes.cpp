// The market's behaviour classes and their scene fields and operations.
#include "game/market/MarketTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/common/GatedSpawnerFields.h"
#include "game/market/MarketKapiCollider.h"
#include "game/market/MusteriBak.h"
#include "game/market/MusteriTextRandom.h"
#include "game/market/MusteriUrun.h"
#include "game/market/YayaSpawner1.h"
#include "game/market/YuruMusteri.h"
#include "game/market/YuruMusteriGeri.h"

namespace game {

using rs::Required;

// Describes the market's classes to the type registry: under a string name, each field a scene can
// fill in and each operation it can call. The compiler checks the member pointers but not the
// strings, so a misspelt name still builds. A static flag lets the body run once.
void registerMarketTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();

    // The shared helper adds the spawner's common fields and hands back the entry, so only the
    // operation is chained on here.
    gatedSpawnerFields(r.add<YayaSpawner1>()).op("CanSpawnTrue", &YayaSpawner1::CanSpawnTrue);

    // lookAtTarget may stay empty because arriveAtTill then skips the turn, and turnSpeed has a
    // default of 5. The field "MusteriUrun" is the request panel's object, not the class of that
    // name; the link to the class is casierScript.
    r.add<YuruMusteri>()
        .field("waypoints", &YuruMusteri::waypoints, Required)
        .field("lookAtTarget", &YuruMusteri::lookAtTarget)
        .field("MusteriUrun", &YuruMusteri::MusteriUrun, Required)
        .field("StatusText", &YuruMusteri::StatusText, Required)
        .field("TutorialTarget", &YuruMusteri::TutorialTarget, Required)
        .field("casierScript", &YuruMusteri::casierScript, Required)
        .field("turnSpeed", &YuruMusteri::turnSpeed)
        .field("target", &YuruMusteri::target, Required)
        .op("MoveToNextWaypoint", &YuruMusteri::MoveToNextWaypoint)
        .op("IlgilenMusteri", &YuruMusteri::IlgilenMusteri);

    // The two optional fields fall back to a distance of 3 and a disarmed prompt. No operation is
    // needed to arm it, as YuruMusteri writes scriptAktif directly.
    r.add<MusteriBak>()
        .field("obje", &MusteriBak::obje, Required)
        .field("uiCanvas", &MusteriBak::uiCanvas, Required)
        .field("etkilesimMesafesi", &MusteriBak::etkilesimMesafesi)
        .field("scriptAktif", &MusteriBak::scriptAktif);

    // AgentFalse and StartON are reachable from scenes here and are also called directly by
    // MusteriUrun::sendOut, so a change to either affects both ways in.
    r.add<YuruMusteriGeri>()
        .field("waypoints", &YuruMusteriGeri::waypoints, Required)
        .op("AgentFalse", &YuruMusteriGeri::AgentFalse)
        .op("StartON", &YuruMusteriGeri::StartON)
        .op("MoveToNextWaypoint", &YuruMusteriGeri::MoveToNextWaypoint);

    // scriptOld and script are the two walks that an answer swaps. eklenenPara is overwritten by a
    // payment, so a value set in the scene lasts only until then.
    r.add<MusteriUrun>()
        .field("ThanksSesler", &MusteriUrun::ThanksSesler)
        .field("SmileEmoji", &MusteriUrun::SmileEmoji)
        .field("paraText", &MusteriUrun::paraText, Required)
        .field("MoneyKazanObject", &MusteriUrun::MoneyKazanObject)
        .field("MoneyKazanAnim", &MusteriUrun::MoneyKazanAnim)
        .field("MoneyKazanText", &MusteriUrun::MoneyKazanText)
        .field("MoneyEarn", &MusteriUrun::MoneyEarn)
        .field("AllMoneyAnim", &MusteriUrun::AllMoneyAnim)
        .field("scriptOld", &MusteriUrun::scriptOld, Required)
        .field("script", &MusteriUrun::script, Required)
        .field("eklenenPara", &MusteriUrun::eklenenPara)
        .field("MusteriDurumText", &MusteriUrun::MusteriDurumText, Required)
        .field("yayaSpawnScript", &MusteriUrun::yayaSpawnScript, Required)
        .op("UrunYES", &MusteriUrun::UrunYES)
        .op("UrunNO", &MusteriUrun::UrunNO)
        .op("CasierUrunVer", &MusteriUrun::CasierUrunVer);

    // Although the labels are Required, the class still tests each link before writing and warns
    // about an empty one.
    r.add<MusteriTextRandom>()
        .field("musteriText", &MusteriTextRandom::musteriText, Required)
        .field("MusteriYazi", &MusteriTextRandom::MusteriYazi, Required)
        .field("MusteriNoYazi", &MusteriTextRandom::MusteriNoYazi, Required)
        .field("MusteriYesYazi", &MusteriTextRandom::MusteriYesYazi, Required)
        .op("YeniMusteriMesaji", &MusteriTextRandom::YeniMusteriMesaji);

    // The open and shut positions are not registered: a scene can change how fast the leaves move,
    // but not how far.
    r.add<MarketKapiCollider>()
        .field("door1", &MarketKapiCollider::door1, Required)
        .field("door2", &MarketKapiCollider::door2, Required)
        .field("door1AudioSource", &MarketKapiCollider::door1AudioSource, Required)
        .field("door2AudioSource", &MarketKapiCollider::door2AudioSource, Required)
        .field("speed", &MarketKapiCollider::speed);
}

}  // namespace game
