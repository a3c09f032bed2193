// A car's own random body colour.
#include "game/world/RandomizeIndividualCarColor.h"

#include "engine/core/Random.h"
#include "game/world/WorldPropsLinks.h"

namespace game {

// Draws three random channels and writes them to the linked renderer once.
void RandomizeIndividualCarColor::onFirstFrame() {
    rs::MeshRenderer* body = linked(*this, carRenderer, "carRenderer");
    // Leaving before the draws means an empty link uses up no random numbers.
    if (!body) return;
    const float r = random().range(0.0f, 1.0f);
    const float g = random().range(0.0f, 1.0f);
    const float b = random().range(0.0f, 1.0f);
    body->color = rs::Color{r, g, b, 1};
}

}  // namespace game
