// The settings file: read or refused with a log line; every value read back is the text the
// file held for that key, and a web address setting is only ever opened if it is one.
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rs::fuzz::quietLog();
    const auto file = rs::fuzz::scratch() / "settings.json";
    rs::fuzz::writeFile(file, rs::fuzz::asText(data, size));
    rs::Engine engine;
    engine.headless = true;
    const bool read = engine.platform->loadSettings(file);
    for (const char* key : {"chatInviteUrl", "storePageUrl", "bannerAdUnitId", "adRequestKeyword", "", "\xff"}) {
        const std::string& value = engine.platform->setting(key);
        if (!read) FUZZ_CHECK(value.empty());
        if (engine.platform->openUrl(value)) FUZZ_CHECK(rs::Platform::isWebAddress(value));
    }
    return 0;
}
