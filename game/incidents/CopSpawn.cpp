// Garbage spawning, clearing by the hired cleaner, and the cleanliness slider.
#include "game/incidents/CopSpawn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/KeyStore.h"

namespace game {

void CopSpawn::onFirstFrame() {
    availableSpawnPoints = spawnPoints;
    UpdateCleanlinessSlider();
}

void CopSpawn::onFrame() {
    if (store().getInt(kCleanerKey, 0) == 1) {
        if (isSpawningActive) {
            DestroyAllCops();
            isSpawningActive = false;
        }
        return;
    }
    if (!isSpawningActive) {
        // The cleaner was fired since the last frame: the next test passes at once.
        isSpawningActive = true;
        timer = spawnInterval;
    }
    timer += time().deltaTime;
    if (timer >= spawnInterval && currentCopCount < copLimit) {
        SpawnCop();
        UpdateCleanlinessSlider();
        timer = 0;
    }
}

void CopSpawn::SpawnCop() {
    if (availableSpawnPoints.empty()) {
        rs::log::warn(kNoFreePointWarning);
        return;
    }
    const int i = random().range(0, static_cast<int>(availableSpawnPoints.size()));
    const rs::GameObject* point = availableSpawnPoints[static_cast<std::size_t>(i)].get();
    const rs::GameObject* templ = copPrefab.get();
    if (!templ || !point) {
        warnOnce("links", "CopSpawn: copPrefab veya spawn noktası yok, çöp oluşturulamadı");
        return;
    }
    rs::GameObject& copy = world().copy(*templ, point->position(), rs::Quat{});
    spawnedCops.push_back(copy.ref());
    currentCopCount += 1;
    availableSpawnPoints.erase(availableSpawnPoints.begin() + i);
    if (currentCopCount >= copLimit) {
        rs::log::info(kLimitReachedInfo);
        setEnabled(false);
    }
}

void CopSpawn::DestroyAllCops() {
    for (const rs::ObjectRef& cop : spawnedCops)
        if (rs::GameObject* item = cop.get()) item->remove();
    spawnedCops.clear();
    currentCopCount = 0;
    availableSpawnPoints = spawnPoints;
    UpdateCleanlinessSlider();
}

void CopSpawn::RemoveCop() {
    if (currentCopCount <= 0) return;
    // The thrown item was picked up, so its object is already gone: its entry leaves. A thrown
    // item that never had an entry (the tutorial item) takes none: every item still lying about
    // stays listed, so the cleaner still clears it.
    auto gone = std::find_if(spawnedCops.begin(), spawnedCops.end(), [](const rs::ObjectRef& c) { return !c.get(); });
    if (gone != spawnedCops.end()) spawnedCops.erase(gone);
    currentCopCount -= 1;
    UpdateCleanlinessSlider();
}

void CopSpawn::UpdateCleanlinessSlider() {
    const float v = copLimit != 0 ? 1.0f - static_cast<float>(currentCopCount) / static_cast<float>(copLimit) : 1.0f;
    if (rs::Slider* slider = cleanlinessSlider.get()) slider->value = v;
    else warnOnce("cleanlinessSlider", "CopSpawn: cleanlinessSlider yok");
    UpdateSliderColor(v);
}

void CopSpawn::UpdateSliderColor(float value) {
    rs::Image* fill = fillImage.get();
    if (!fill) return;
    const float t = std::clamp(value, 0.0f, 1.0f);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    fill->color = {mix(endColor.r, startColor.r), mix(endColor.g, startColor.g), mix(endColor.b, startColor.b),
                   mix(endColor.a, startColor.a)};
}

}  // namespace game
