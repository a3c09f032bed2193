// Over the real station: what is shut stops the player's own body. The courts, locked until bought,
// are walked at through the driver, which moves the body only as the player's rig does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/host/GameHost.h"
#include "game/GameTypes.h"

namespace {

TEST(StationBarriers, LockedCourtGatesStopThePlayersBody) {
    game::registerGameTypes();
    rs::Engine engine;
    engine.random.reseed(7);
    rs::GameHost host(engine, std::string(ROADSIDE_SOURCE_DIR) + "/assets", "scenes/station.json");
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

}  // namespace
