// Registers the platform services' classes with the type registry, so the buttons of their
// panels and the driver can call their operations by name. AdClient::of and
// PurchaseService::of call it (through findOrCreate); calling it again does nothing.
#pragma once

#include "engine/core/World.h"

namespace rs::services {
void registerServiceTypes();
}

namespace rs::services {

// The world's one `Service`, on a root object named `hostName`; made there on first use.
template <class Service>
Service& findOrCreate(World& world, const char* hostName) {
    registerServiceTypes();
    for (GameObject* root : world.roots())
        if (root->name() == hostName && !root->isBeingRemoved())
            if (auto* service = root->get<Service>()) return *service;
    return world.create(hostName).add<Service>();
}

}  // namespace rs::services
