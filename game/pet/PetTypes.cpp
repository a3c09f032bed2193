// The pet dog's scene fields and scene-bound operations.
#include "game/pet/PetTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/pet/HayvanKontrol.h"
#include "game/pet/KopekHareket.h"

namespace game {

// Enters the dog button's class and the dog's class into the engine's type registry. Each quoted
// name is tied to a member or a method, so a member can be renamed in C++ without changing the
// name the registry knows, as long as its string stays the same. A static flag is set before the
// registry is touched, so a second call returns at once and neither class is added twice.
void registerPetTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = rs::TypeRegistry::instance();
    using rs::Required;

    // Nine of the fields carry the Required mark; paraText2 and mevcutPara go without it.
    r.add<HayvanKontrol>()
        .field("dog", &HayvanKontrol::dog, Required)
        .field("dogButton", &HayvanKontrol::dogButton, Required)
        .field("dogButtonText", &HayvanKontrol::dogButtonText, Required)
        .field("paraText", &HayvanKontrol::paraText, Required)
        .field("paraText2", &HayvanKontrol::paraText2)
        .field("clickSes", &HayvanKontrol::clickSes, Required)
        .field("BuySes", &HayvanKontrol::BuySes, Required)
        .field("mevcutPara", &HayvanKontrol::mevcutPara)
        .field("NotEnough", &HayvanKontrol::NotEnough, Required)
        .field("reklamScript", &HayvanKontrol::reklamScript, Required)
        .field("KopekCagirma", &HayvanKontrol::KopekCagirma, Required)
        .op("Dog1Buy", &HayvanKontrol::Dog1Buy)
        .op("NotEnoughCoins", &HayvanKontrol::NotEnoughCoins);

    // The four distances and speeds without the Required mark start from their in-class values,
    // for example closeDistance 2 and walkDistance 5. The drain rates and the running chance have
    // no field here. FollowPlayer is the per-frame follow step, yet it is bound as an operation
    // beside the button commands.
    r.add<KopekHareket>()
        .field("uiCanvas", &KopekHareket::uiCanvas, Required)
        .field("waypoints", &KopekHareket::waypoints, Required)
        .field("interactionDistance", &KopekHareket::interactionDistance)
        .field("paraText", &KopekHareket::paraText, Required)
        .field("paraText2", &KopekHareket::paraText2)
        .field("turnSpeed", &KopekHareket::turnSpeed)
        .field("healthText", &KopekHareket::healthText, Required)
        .field("hungerText", &KopekHareket::hungerText, Required)
        .field("thirstText", &KopekHareket::thirstText, Required)
        .field("KopekHearthAnim", &KopekHareket::KopekHearthAnim, Required)
        .field("player", &KopekHareket::player, Required)
        .field("closeDistance", &KopekHareket::closeDistance)
        .field("walkDistance", &KopekHareket::walkDistance)
        .op("StartFollowingPlayer", &KopekHareket::StartFollowingPlayer)
        .op("StopFollowingPlayer", &KopekHareket::StopFollowingPlayer)
        .op("StopAndLookAtPlayer", &KopekHareket::StopAndLookAtPlayer)
        .op("OturVeDur", &KopekHareket::OturVeDur)
        .op("DurVeLove", &KopekHareket::DurVeLove)
        .op("ResumeNormalBehavior", &KopekHareket::ResumeNormalBehavior)
        .op("FeedDog", &KopekHareket::FeedDog)
        .op("GiveWaterToDog", &KopekHareket::GiveWaterToDog)
        .op("FollowPlayer", &KopekHareket::FollowPlayer);
}

}  // namespace game
