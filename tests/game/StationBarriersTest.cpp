// Over the real station: what is shut stops the player's own body. The courts, locked until bought,
// and the depot's shut double door are walked at through the driver, which moves the body only as
// the player's rig does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
#include "game/GameTypes.h"

namespace {

class StationBarriers : public ::testing::Test {
protected:
    static rs::Engine& seeded(rs::Engine& e) {
        game::registerGameTypes();
        e.random.reseed(7);
        return e;
    }
    rs::Engine engine;
    rs::GameHost host{seeded(engine), std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json"};
};

TEST_F(StationBarriers, LockedCourtGatesStopThePlayersBody) {
    struct Case {
        const char* walkTo;
        const char* blocker;  // what the failed walk must name
    };
    const Case cases[] = {
        {"World/Courts/BasketballCourt/Basketball", "World/Courts/BasketballCourt/Gate"},
        {"World/Courts/FootballPitch/Football", "World/Courts/FootballPitch/"},  // its gate or the fence by it
    };
    std::ostringstream out;
    rs::Driver driver(host, 1.0f / 60.0f, out);
    driver.run("key-set Uyuyor int 1\nwait 0.5\n");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.walkTo);
        std::ostringstream line;
        rs::Driver walker(host, 1.0f / 60.0f, line);
        EXPECT_EQ(walker.run(std::string("walk ") + k.walkTo + "\n"), 1) << line.str();
        EXPECT_NE(line.str().find(std::string("stopped by ") + k.blocker), std::string::npos) << line.str();
    }
}

// The tyres stand just inside the depot's front wall: only from inside does a player see them from
// close by, and the way in is the double door.
TEST_F(StationBarriers, TheDepotsShutDoorStopsThePlayersBodyAndLetsHimInOnceOpened) {
    std::ostringstream shut, open;
    rs::Driver first(host, 1.0f / 60.0f, shut);
    EXPECT_EQ(first.run("key-set Uyuyor int 1\nwait 0.5\nlook World/Depot/Tyres 1.9\n"), 1) << shut.str();
    EXPECT_NE(shut.str().find("stopped by World/Depot/Hinge"), std::string::npos) << shut.str();
    rs::Driver second(host, 1.0f / 60.0f, open);
    EXPECT_EQ(second.run("walk World/Depot/OpenZone\nwait 0.2\npress World/Depot/OpenPrompt\nwait 1.2\n"
                         "look World/Depot/Tyres 1.9\n"),
              0)
        << open.str();
}

}  // namespace
