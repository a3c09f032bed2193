// The platform services' scene-bound operations.
#include "engine/services/ServiceTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/services/AdClient.h"
#include "engine/services/PurchaseService.h"

namespace rs::services {

// Gives AdClient and PurchaseService operations the string names by which panel buttons call them.
// findOrCreate runs this on each lookup, so a static flag lets the first call do the work and
// later ones return at once.
void registerServiceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::instance();
    r.add<AdClient>()
        .op("CloseAd", &AdClient::CloseAd)
        .op("ScriptInterstitialLoad", &AdClient::ScriptInterstitialLoad)
        .op("ScriptBannerLoad", &AdClient::ScriptBannerLoad);
    r.add<PurchaseService>()
        .op("Confirm", &PurchaseService::Confirm)
        .op("Cancel", &PurchaseService::Cancel)
        .op("ScriptNextInitialize", &PurchaseService::ScriptNextInitialize)
        .op("ScriptNextPurchase", &PurchaseService::ScriptNextPurchase);
}

}  // namespace rs::services
