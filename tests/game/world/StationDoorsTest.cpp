// The two station doors on the market's front wall lead into the market: shut, a door stops the
// player walking at it; opened with its prompt, he walks through into the shop.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "game/world/TuvaletDoor.h"
#include "tests/support/Station.h"

namespace {

// Holds the forward key for `seconds`, walking the player's own body as a player does.
void walkForward(support::Station& station, float seconds) {
    auto* input = station.world().system<rs::Input>();
    input->injectKey(rs::Key::W, true);
    station.run(seconds);
    input->injectKey(rs::Key::W, false);
    station.run(support::Station::kFrame);
}

TEST(StationDoors, AShutDoorStopsThePlayerAndAnOpenedOneLeadsIntoTheMarket) {
    for (const char* name : {"StationDoor1", "StationDoor2"}) {
        SCOPED_TRACE(name);
        support::Station station(false);
        rs::World& world = station.world();
        rs::GameObject* door = world.findByPath(std::string("World/") + name);
        ASSERT_NE(door, nullptr);
        auto* behaviour = door->get<game::TuvaletDoor>();
        ASSERT_NE(behaviour, nullptr);
        const rs::Vec3 at = door->position();
        const rs::Vec3 outside = at + rs::Vec3{0, 0, -2.2f};
        const float wallFront = at.z;

        // Shut: walking at it for two seconds leaves the player in front of it.
        station.stand(outside, at + rs::Vec3{0, 1.6f, 4});
        walkForward(station, 2);
        EXPECT_LT(station.player().position().z, wallFront) << "walked through the shut door";

        // Open it with its prompt, looked at from where he stands.
        station.stand(outside, behaviour->obje.get()->position());
        station.run(0.2f);
        rs::GameObject* prompt = behaviour->uiCanvas.get();
        ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << "the open prompt does not show";
        rs::Button* open = nullptr;
        for (rs::GameObject* c : prompt->children())
            if (c->get<rs::Button>()) open = c->get<rs::Button>();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(station.tap(*open));
        station.run(1.0f);
        ASSERT_TRUE(behaviour->kapiOk);

        // Through the doorway and on into the shop, past the wall's thickness.
        station.stand(outside, at + rs::Vec3{0, 1.6f, 4});
        walkForward(station, 2);
        const rs::Vec3 p = station.player().position();
        EXPECT_GT(p.z, wallFront + 1.0f) << "the open door leads nowhere: stopped at " << p.x << "," << p.z;
        EXPECT_LT(p.z, 23.5f) << "not inside the market";
    }
}

}  // namespace
