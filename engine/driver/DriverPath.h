// Driver paths: name an object, a component or a field by the game's own vocabulary.
//   Start:  names from the scene root, "/"-separated, "*" matching one name (first in scene order)
//           @Class     the first object with a component of that class (preferring active ones;
//                      templates waiting to be copied never match); @Class#2 the second
//           @Class~(PATH)  the same, counted from the one nearest to PATH's object (the car
//                      standing at pump 1: @BenzinligeGelenAraba~(World/Pump1/PumpBody))
//           =Class.Op  the first shown button bound to that operation, or to a component that
//                      runs it among several (its text list field "operations")
//   Then:   .field     follow a field of the component in hand (a link goes on from its target)
//           [i]        pick from an array field
//           >Class     the first object at or below the current one carrying that class
#pragma once

#include <optional>
#include <string>

namespace rs {

class World;
class GameObject;
class Component;

struct PathTarget {
    GameObject* object = nullptr;
    Component* component = nullptr;
    // Set when the path ends in a value field.
    enum class Kind { None, Bool, Number, Text } kind = Kind::None;
    bool boolValue = false;
    double number = 0;
    bool integer = false;  // the number came from an integer field
    std::string text;
};

// Resolves `path`; on failure returns nullopt and says why in `error`.
std::optional<PathTarget> resolvePath(const World& world, const std::string& path, std::string& error);

}  // namespace rs
