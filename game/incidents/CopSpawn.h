// CopSpawn: garbage piling up at the station. Every spawnInterval seconds it copies the garbage
// template at a free spawn point (each point once per scene load) until copLimit items have
// been counted, and shows the cleanliness (1 clean .. 0 full) on a slider whose fill turns from
// green to red. While the save key "Cleaner" is exactly 1 it clears every item once and copies
// none. The bin's throw takes one item off the count (RemoveCop).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Widgets.h"

namespace game {

class CopSpawn : public rs::Behaviour {
    RS_COMPONENT(CopSpawn)
public:
    rs::ObjectRef copPrefab;                 // the garbage item copied, in the state it has
    std::vector<rs::ObjectRef> spawnPoints;  // where garbage may appear
    float spawnInterval = 2;                 // seconds between two spawn attempts
    int copLimit = 10;                       // the count at which it stops; the slider's scale
    rs::Link<rs::Slider> cleanlinessSlider;
    rs::Link<rs::Image> fillImage;           // the slider's fill, coloured by the cleanliness

    // Save key of the hired cleaner (written by the staff page).
    static constexpr const char* kCleanerKey = "Cleaner";
    static constexpr const char* kNoFreePointWarning = "Tüm spawn noktaları kullanıldı.";
    static constexpr const char* kLimitReachedInfo = "Çöp spawn limitine ulaşıldı.";
    static constexpr rs::Color kStartColor{0.01176471f, 0.7372549f, 0, 0.509804f};  // (3, 188, 0, 130) / 255
    static constexpr rs::Color kEndColor{1, 0, 0, 1};

    void onFirstFrame() override;
    void onFrame() override;

    void SpawnCop();
    void DestroyAllCops();
    // Called by the bin's throw: one item off the count, the slider refreshed.
    void RemoveCop();
    void UpdateCleanlinessSlider();
    void UpdateSliderColor(float value);

    int count() const { return currentCopCount; }
    std::size_t freePoints() const { return availableSpawnPoints.size(); }
    const std::vector<rs::ObjectRef>& spawned() const { return spawnedCops; }

private:
    std::vector<rs::ObjectRef> availableSpawnPoints;
    std::vector<rs::ObjectRef> spawnedCops;  // one entry per copied item, in spawn order
    int currentCopCount = 0;
    float timer = 0;
    rs::Color startColor = kStartColor;
    rs::Color endColor = kEndColor;
    bool isSpawningActive = true;  // false while the cleaner is hired
};

}  // namespace game
