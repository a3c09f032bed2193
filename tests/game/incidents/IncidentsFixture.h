// Small worlds for the station incidents' tests: the game world of GameFixture with the incident
// classes registered (copies of templates carry only registered fields), flat baked ground and
// helpers for the money labels.
#pragma once

#include <string>

#include "engine/platform/KeyStore.h"
#include "engine/ui/Widgets.h"
#include "game/incidents/IncidentsTypes.h"
#include "tests/game/common/GameFixture.h"

namespace game::test {

struct IncidentsWorld : GameWorld {
    explicit IncidentsWorld(std::uint64_t seed = 7) : GameWorld(seed) { registerIncidentsTypes(); }

    rs::KeyStore& store() { return *engine.store; }
    int money() { return store().getInt("MoneyPara", 0); }

    rs::Label& label(const std::string& name, const std::string& text = "untouched") {
        rs::Label& l = world.create(name).add<rs::Label>();
        l.text = text;
        return l;
    }
    // A holder that stays switched off, for templates that must be copied switched on.
    rs::GameObject& shelf() {
        rs::GameObject& o = world.create("Templates");
        o.setActive(false);
        return o;
    }
};

}  // namespace game::test
