// NoRepeatDraw: a spawner's choice of template from a bag. The bag starts with every entry of
// the spawner's template array; each draw takes one entry uniformly from what is left, and the
// copied template's first occurrence leaves the bag; an empty bag is filled again with all of
// them. So one cycle hands out every array entry once (an entry listed twice comes twice), and
// the last template of a cycle may come again first in the next one.
// The bag is the spawner's own list (`availableVehicles`); these steps work on it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace rs {
class Random;
}

namespace game {

struct NoRepeatDraw {
    // Fill: appends every entry of `templates` to `bag`, in array order.
    static void InitializeAvailableVehicles(std::vector<rs::ObjectRef>& bag, const std::vector<rs::ObjectRef>& templates);

    // Draw: refills an empty bag from `templates`, then returns the index into the bag of an
    // entry drawn uniformly (one random().range(0, bag size) draw). Returns -1, drawing
    // nothing, when there is nothing to draw from.
    static int draw(rs::Random& random, std::vector<rs::ObjectRef>& bag, const std::vector<rs::ObjectRef>& templates);

    // Takes the first occurrence of `drawn` out of the bag (once it has been copied).
    static void remove(std::vector<rs::ObjectRef>& bag, const rs::ObjectRef& drawn);

    // The index of the first entry of `templates` that is `drawn`, or -1.
    static int indexIn(const std::vector<rs::ObjectRef>& templates, const rs::ObjectRef& drawn);
};

}  // namespace game
