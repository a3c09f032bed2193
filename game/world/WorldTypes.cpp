// The world and ambience behaviour classes and their scene fields and operations.
#include "game/world/WorldTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/world/DayNightCycle.h"
#include "game/world/DayNightLook.h"
#include "game/world/HavaDurumu.h"
#include "game/world/KapiKontrol.h"
#include "game/world/KapiKontrolClose.h"
#include "game/world/OyunSaati.h"
#include "game/world/ParticlePlayOnEnable.h"
#include "game/world/SesKisma.h"
#include "game/world/TuvaletDoor.h"
#include "game/world/Yagmur.h"

namespace game {

using rs::Required;

// Adds the classes group by group to the same registry that registerWorldPropsTypes fills. The two
// functions share no state, and each has its own guard, so calling one does not register the
// classes of the other.
void registerWorldTypes() {
    // Initialised once for the whole run of the program, not once per call; this is what makes
    // repeated calls harmless.
    static bool done = false;
    if (done) return;
    // Raised before any class is added, so the list below is entered at most once even if a call
    // were nested inside it.
    done = true;
    // One reference serves every chain below; each r.add starts a new class, so a field() or op()
    // placed after a semicolon would no longer belong to the class above it.
    auto& r = rs::TypeRegistry::instance();

    // Clock and day-night look
    r.add<DayNightLook>()
        .field("isNight", &DayNightLook::isNight)
        .field("sky", &DayNightLook::sky, Required)
        .field("sun", &DayNightLook::sun, Required)
        .field("nightSkyColor", &DayNightLook::nightSkyColor)
        .field("nightAmbientColor", &DayNightLook::nightAmbientColor)
        .field("nightAmbientIntensity", &DayNightLook::nightAmbientIntensity)
        .field("nightSunColor", &DayNightLook::nightSunColor)
        .field("nightSunIntensity", &DayNightLook::nightSunIntensity)
        .field("cityRoots", &DayNightLook::cityRoots)
        .field("nightTint", &DayNightLook::nightTint)
        .field("lampOffColor", &DayNightLook::lampOffColor)
        .field("streetLights", &DayNightLook::streetLights)
        .op("Apply", &DayNightLook::Apply);
    // The text, sound and dayNightScript links are Required; DayYazi and zamanGecikmesi are not,
    // so a scene that leaves those two out keeps the values the class starts with.
    r.add<OyunSaati>()
        .field("saatText", &OyunSaati::saatText, Required)
        .field("dayText", &OyunSaati::dayText, Required)
        .field("DayYazi", &OyunSaati::DayYazi)
        .field("zamanGecikmesi", &OyunSaati::zamanGecikmesi)
        .field("sabahSesi", &OyunSaati::sabahSesi, Required)
        .field("oglenSesi", &OyunSaati::oglenSesi, Required)
        .field("geceSesi", &OyunSaati::geceSesi, Required)
        .field("dayNightScript", &OyunSaati::dayNightScript, Required);
    // Separate from DayNightLook above: this class has its own light link, sunLight, and the sun
    // link registered there does not fill it.
    r.add<DayNightCycle>()
        .field("dayDuration", &DayNightCycle::dayDuration)
        .field("sunLight", &DayNightCycle::sunLight, Required);

    // Weather and sound-damping zones
    r.add<Yagmur>()
        .field("rainParticleSystem", &Yagmur::rainParticleSystem, Required)
        .field("thunderSounds", &Yagmur::thunderSounds)
        .field("audioSource", &Yagmur::audioSource, Required)
        .field("minTime", &Yagmur::minTime)
        .field("maxTime", &Yagmur::maxTime)
        .field("rainDuration", &Yagmur::rainDuration)
        .field("minThunderTime", &Yagmur::minThunderTime)
        .field("maxThunderTime", &Yagmur::maxThunderTime)
        .field("MorningSound", &Yagmur::MorningSound, Required)
        .field("OglenSound", &Yagmur::OglenSound, Required)
        .field("NightSound", &Yagmur::NightSound, Required);
    // MorningSound, OglenSound and NightSound are also field names of Yagmur. Names belong to the
    // class they are added under, so each class has its own three links, and a scene has to fill
    // both sets.
    r.add<SesKisma>()
        .field("YagmurSound", &SesKisma::YagmurSound, Required)
        .field("MorningSound", &SesKisma::MorningSound, Required)
        .field("OglenSound", &SesKisma::OglenSound, Required)
        .field("NightSound", &SesKisma::NightSound, Required)
        .field("transitionTime", &SesKisma::transitionTime);
    // A class with a single field fits in one statement; the field is still bound to the class
    // named in the same add.
    r.add<HavaDurumu>().field("yagmurParticle", &HavaDurumu::yagmurParticle, Required);
    r.add<ParticlePlayOnEnable>().field("effect", &ParticlePlayOnEnable::effect, Required);

    // Doors
    r.add<KapiKontrol>()
        .field("KapiAcButton", &KapiKontrol::KapiAcButton, Required)
        .field("kapi1", &KapiKontrol::kapi1, Required)
        .field("kapi2", &KapiKontrol::kapi2, Required)
        .field("DigerKapiTrig", &KapiKontrol::DigerKapiTrig, Required)
        .field("kapiSes", &KapiKontrol::kapiSes, Required)
        .op("KapiOpen", &KapiKontrol::KapiOpen);
    // Near twin of the KapiKontrol entry: kapi1, kapi2 and kapiSes have the same names in both,
    // but the trigger field ends in 2 here and the button and operation names differ. When a line
    // is carried from one entry to the other, the string and the member pointer both need
    // changing, since only the pointer is checked by the compiler.
    r.add<KapiKontrolClose>()
        .field("KapiKapaButton", &KapiKontrolClose::KapiKapaButton, Required)
        .field("kapi1", &KapiKontrolClose::kapi1, Required)
        .field("kapi2", &KapiKontrolClose::kapi2, Required)
        .field("DigerKapiTrig2", &KapiKontrolClose::DigerKapiTrig2, Required)
        .field("kapiSes", &KapiKontrolClose::kapiSes, Required)
        .op("KapiClose", &KapiKontrolClose::KapiClose);
    // The eight operations form four open and close pairs, each method bound under its own name.
    // The word order is not uniform, EvOpenDoor but BenzinDoor1Open, and a scene has to use the
    // exact string. kapiOk and genelOk are registered as ordinary fields, so a scene can set their
    // starting values.
    r.add<TuvaletDoor>()
        .field("obje", &TuvaletDoor::obje, Required)
        .field("uiCanvas", &TuvaletDoor::uiCanvas, Required)
        .field("uiCanvas2", &TuvaletDoor::uiCanvas2, Required)
        .field("etkilesimMesafesi", &TuvaletDoor::etkilesimMesafesi)
        .field("openDoorAnim", &TuvaletDoor::openDoorAnim, Required)
        .field("DoorOpenSes", &TuvaletDoor::DoorOpenSes, Required)
        .field("DoorCloseSes", &TuvaletDoor::DoorCloseSes, Required)
        .field("kapiOk", &TuvaletDoor::kapiOk)
        .field("genelOk", &TuvaletDoor::genelOk)
        .op("OpenDoor", &TuvaletDoor::OpenDoor)
        .op("CloseDoor", &TuvaletDoor::CloseDoor)
        .op("EvOpenDoor", &TuvaletDoor::EvOpenDoor)
        .op("EvCloseDoor", &TuvaletDoor::EvCloseDoor)
        .op("BenzinDoor1Open", &TuvaletDoor::BenzinDoor1Open)
        .op("BenzinDoor1Close", &TuvaletDoor::BenzinDoor1Close)
        .op("BenzinDoor2Open", &TuvaletDoor::BenzinDoor2Open)
        .op("BenzinDoor2Close", &TuvaletDoor::BenzinDoor2Close);
}

}  // namespace game
