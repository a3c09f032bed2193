// Lookups the game-level fixtures share: a component of a class anywhere in the world, an object
// by its scene id, a component on it, and the check that a control's bound operation exists on
// its target. A missing piece throws (or fails the test) with a message naming it.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/TypeRegistry.h"

namespace support {

// The first component of class T in the world, switched off or not.
template <class T>
T& the(rs::World& world) {
    auto all = world.findAll<T>(true);
    if (all.empty()) throw std::runtime_error(std::string("no ") + T::kTypeName + " in the fixture");
    return *all.front();
}

inline rs::GameObject& byId(rs::World& world, const std::string& id) {
    rs::GameObject* o = world.findById(id);
    if (!o) throw std::runtime_error("no object with id " + id);
    return *o;
}

template <class T>
T& component(rs::World& world, const std::string& id) {
    T* c = byId(world, id).get<T>();
    if (!c) throw std::runtime_error(std::string("no ") + T::kTypeName + " on " + id);
    return *c;
}

// `operation` ("Class.Operation") names a registered operation, and `target` carries that class.
inline void expectBoundOperation(const rs::Component& from, const rs::ObjectRef& target, const std::string& operation) {
    SCOPED_TRACE(from.object().path() + " -> " + operation);
    ASSERT_TRUE(target.get());
    const std::size_t dot = operation.find('.');
    ASSERT_NE(dot, std::string::npos);
    const rs::TypeInfo* type = rs::TypeRegistry::instance().find(operation.substr(0, dot));
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->operation(operation.substr(dot + 1)), nullptr);
    EXPECT_NE(target->getByTypeName(operation.substr(0, dot)), nullptr);
}

}  // namespace support
