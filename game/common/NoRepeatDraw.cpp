// The bag steps of the no-repeat template draw.
#include "game/common/NoRepeatDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

// Does not clear the bag first, so filling one that still has entries would make those come up
// twice in the cycle.
void NoRepeatDraw::InitializeAvailableVehicles(std::vector<rs::ObjectRef>& bag, const std::vector<rs::ObjectRef>& templates) {
    bag.insert(bag.end(), templates.begin(), templates.end());
}

int NoRepeatDraw::draw(rs::Random& random, std::vector<rs::ObjectRef>& bag, const std::vector<rs::ObjectRef>& templates) {
    if (bag.empty()) InitializeAvailableVehicles(bag, templates);
    // Still empty after the refill means there are no templates either; callers must check for -1
    // before indexing.
    if (bag.empty()) return -1;
    return random.range(0, static_cast<int>(bag.size()));
}

void NoRepeatDraw::remove(std::vector<rs::ObjectRef>& bag, const rs::ObjectRef& drawn) {
    // Removes one occurrence, so a template listed twice keeps its other entry.
    auto it = std::find(bag.begin(), bag.end(), drawn);
    if (it != bag.end()) bag.erase(it);
}

int NoRepeatDraw::indexIn(const std::vector<rs::ObjectRef>& templates, const rs::ObjectRef& drawn) {
    auto it = std::find(templates.begin(), templates.end(), drawn);
    return it == templates.end() ? -1 : static_cast<int>(it - templates.begin());
}

}  // namespace game
