// Scene names of the navigation components and their fields.
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/TypeRegistry.h"

namespace rs {

// Binds each field's scene name to its C++ member, so that the registry can reach the fields of
// the three navigation components by name; a field left out of these chains is not registered here
// and keeps its default.
void registerNavTypes() {
    TypeRegistry& r = TypeRegistry::instance();
    r.add<NavAgent>()
        .field("speed", &NavAgent::speed)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("acceleration", &NavAgent::acceleration)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("radius", &NavAgent::radius)
        .field("height", &NavAgent::height)
        .field("baseOffset", &NavAgent::baseOffset);
    r.add<NavSurface>().field("size", &NavSurface::size);
    r.add<NavObstacle>().field("size", &NavObstacle::size);
}

}  // namespace rs
