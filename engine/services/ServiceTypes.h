// Registers the platform services' classes with the type registry, so the buttons of their
// panels and the driver can call their operations by name. AdClient::of and
// PurchaseService::of call it (through findOrCreate); calling it again does nothing.
#pragma once

#include <algorithm>
#include <vector>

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

namespace rs::services {

// Moves every job whose `due` time has come from `jobs` into `due`, both in order, and keeps the
// rest in `jobs`. Returns false (touching nothing) when no job is due, so a quiet frame is cheap.
template <class Job>
bool takeDueJobs(std::vector<Job>& jobs, std::vector<Job>& due, double now) {
    if (std::none_of(jobs.begin(), jobs.end(), [now](const Job& j) { return j.due <= now; })) return false;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].due <= now) due.push_back(std::move(jobs[i]));
        else if (keep++ != i) jobs[keep - 1] = std::move(jobs[i]);  // never onto itself: that empties it
    }
    jobs.resize(keep);
    return true;
}

}  // namespace rs::services
