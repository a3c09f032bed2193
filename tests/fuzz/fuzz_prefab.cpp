// Template files: the input is instanced as a template (with an override) beside the real
// templates, so it may nest them; it is either loaded or refused with a SceneError.
#include "engine/core/Engine.h"
#include "engine/host/GameHost.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// scratch/assets: prefabs/ links every real template, scenes/ holds the instancing scene.
const std::filesystem::path& prepareAssets() {
    static const std::filesystem::path dir = [] {
        const auto d = rs::fuzz::scratch() / "assets";
        std::filesystem::create_directories(d / "prefabs");
        for (const auto& e : std::filesystem::directory_iterator(rs::fuzz::assetsDir() / "prefabs"))
            std::filesystem::create_symlink(e.path(), d / "prefabs" / e.path().filename());
        rs::fuzz::writeFile(d / "scenes/fuzz.json",
                            R"({"objects": [{"id": "a", "prefab": "fuzz_input"},
                                            {"id": "b", "prefab": "fuzz_input", "position": [1, 0, 0]}]})");
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (game::registerGameTypes(), true);
    (void)ready;
    rs::fuzz::quietLog();
    const auto& assets = prepareAssets();
    rs::fuzz::writeFile(assets / "prefabs/fuzz_input.json", rs::fuzz::asText(data, size));
    rs::Engine engine;
    engine.store = rs::KeyStore::inMemory();
    engine.assetsDir = assets.string() + "/";
    std::unique_ptr<rs::World> world = rs::GameHost::makeWorld(engine);
    try {
        rs::SceneLoader(engine.assetsDir).load(*world, "scenes/fuzz.json");
    } catch (const rs::SceneError&) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) world->frame(1.0f / 60);
    return 0;
}
