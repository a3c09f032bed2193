// Scene files: any text is either loaded (and the world then runs a few frames) or refused with
// a SceneError; nothing else may escape, crash or hang.
#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (game::registerGameTypes(), true);
    (void)ready;
    rs::fuzz::quietLog();
    rs::Engine engine;
    engine.store = rs::KeyStore::inMemory();
    engine.assetsDir = rs::fuzz::assetsDir().string() + "/";
    std::unique_ptr<rs::World> world = rs::GameHost::makeWorld(engine);
    try {
        rs::SceneLoader(engine.assetsDir).loadText(*world, std::string(rs::fuzz::asText(data, size)), "fuzz.json");
    } catch (const rs::SceneError&) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) world->frame(1.0f / 60);
    return 0;
}
