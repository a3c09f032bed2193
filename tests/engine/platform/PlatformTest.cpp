// Platform services: which web addresses are opened (and that headless runs only record them),
// the settings file with its faults, and the network query that never waits.
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class TempFile {
public:
    explicit TempFile(const std::string& text) {
        std::string pattern = (fs::temp_directory_path() / "roadside-settings-XXXXXX").string();
        // mkstemp creates the file and returns it open. The descriptor is closed at once because
        // the text is written through a stream opened by path.
        int fd = mkstemp(pattern.data());
        if (fd >= 0) close(fd);
        path_ = pattern;
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before any test reads it.
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TempFile() {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(PlatformOpenUrl, OpensOnlyHttpAndHttpsAddressesAndLogsEveryRefusal) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://discord.gg/roadside", true},
        {"http://example.com/a?b=c#d", true},
        {"HTTPS://Example.com", true},
        {"https://user@example.com:8080/x", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"", false},
        {"https://", false},
        {"http:///path-without-host", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--help", false},
        {std::string("https://example.com/\0x", 22), false},
        {"--help", false},
        {"; rm -rf ~", false},
        {" https://example.com", false},
        {"httpx://example.com", false},
    };
    rs::Engine engine;  // headless by default: nothing is spawned
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        rs::log::clearHistory();
        // One engine serves all the cases and its list keeps growing, so each case compares with
        // the size just before its own call.
        const std::size_t before = engine.platform->openedUrls().size();
        EXPECT_EQ(engine.platform->openUrl(c.url), c.opened);
        EXPECT_EQ(engine.platform->openedUrls().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(engine.platform->openedUrls().back(), c.url);
        }
        EXPECT_EQ(rs::log::historyContains("refused to open"), !c.opened);
    }
}

TEST(PlatformSettings, ReadsTextValuesByKeyAndReportsEveryFault) {
    rs::Engine engine;
    rs::Platform& p = *engine.platform;
    {
        TempFile good(R"({"chatInviteUrl": "https://chat.example/x", "count": 3, "storePageUrl": ""})");
        rs::log::clearHistory();
        EXPECT_TRUE(p.loadSettings(good.path()));
        EXPECT_EQ(p.setting("chatInviteUrl"), "https://chat.example/x");
        EXPECT_EQ(p.setting("storePageUrl"), "");
        // A value that is not a text does not fail the load. It reads as "", just like a missing
        // key, and only the log tells the two apart.
        EXPECT_EQ(p.setting("count"), "");
        EXPECT_EQ(p.setting("neverThere"), "");
        EXPECT_TRUE(rs::log::historyContains("\"count\" is not a text"));
    }
    struct Case {
        std::string text;
        const char* logged;
    };
    // Besides broken JSON, the cases cover valid JSON whose top level is an array or a string, an
    // empty file, and an object whose text is not valid UTF-8.
    const Case bad[] = {{"{\"chatInviteUrl\": ", "not a JSON object"},
                        {"[\"https://a.example\"]", "not a JSON object"},
                        {"\"https://a.example\"", "not a JSON object"},
                        {"", "not a JSON object"},
                        {std::string("{\"chatInviteUrl\": \"\xff\xfe\"}"), "not a JSON object"}};
    for (const Case& c : bad) {
        SCOPED_TRACE(c.text);
        TempFile file(c.text);
        rs::log::clearHistory();
        EXPECT_FALSE(p.loadSettings(file.path()));
        // The same Platform loaded a good chatInviteUrl earlier, so "" here shows that a failed
        // load also drops the old values.
        EXPECT_EQ(p.setting("chatInviteUrl"), "");
        EXPECT_TRUE(rs::log::historyContains(c.logged));
    }
    rs::log::clearHistory();
    EXPECT_FALSE(p.loadSettings(fs::temp_directory_path() / "roadside-no-such-settings.json"));
    EXPECT_TRUE(rs::log::historyContains("no settings file"));
}

TEST(PlatformSettings, ANonWebAddressInTheSettingsIsRefusedWithALogLine) {
    rs::Engine engine;
    TempFile file(R"({"chatInviteUrl": "file:///home/player/.ssh/id_rsa"})");
    // Loading does not judge the address and succeeds. The refusal comes from openUrl, so it
    // covers addresses from any source.
    ASSERT_TRUE(engine.platform->loadSettings(file.path()));
    rs::log::clearHistory();
    EXPECT_FALSE(engine.platform->openUrl(engine.platform->setting("chatInviteUrl")));
    EXPECT_TRUE(engine.platform->openedUrls().empty());
    EXPECT_TRUE(rs::log::historyContains("refused to open \"file:///home/player/.ssh/id_rsa\""));
}

TEST(PlatformSettings, TheGamesSettingsFileIsReadFromTheAssetsDirectoryAtFirstUse) {
    rs::Engine engine;
    // The directory must be set before the first call to setting(), which triggers the load. No
    // loadSettings call appears here for that reason.
    engine.assetsDir = std::string(ROADSIDE_SOURCE_DIR) + "/assets/";
    for (const char* key : {"chatInviteUrl", "storePageUrl"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(rs::Platform::isWebAddress(engine.platform->setting(key)));
    }
}

TEST(PlatformNetwork, TheInterfaceQueryAnswersWithoutWaitingOnTheNetwork) {
    // A hang detector, not a speed test: the query reads local interface state only.
    auto answer = std::async(std::launch::async, [] {
        bool any = false;
        // The query stands to the left of ||, so it runs all 100 times. With the operands swapped,
        // the first true answer would skip the rest.
        for (int i = 0; i < 100; ++i) any = rs::Platform::queryInterfaces() || any;
        return any;
    });
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // get() rethrows an exception from the task. The answer itself is not checked because the
    // machine may have no network.
    answer.get();

    rs::Engine engine;
    const bool real = engine.platform->networkReachable();
    // Which answer comes back depends on the machine, so the test asks only that two calls in
    // quick succession agree.
    EXPECT_EQ(engine.platform->networkReachable(), real) << "answered from the cache within the refresh time";
}

TEST(PlatformNetwork, AnOverridePinsTheAnswerUntilItIsCleared) {
    rs::Engine engine;
    rs::Platform& p = *engine.platform;
    p.setNetworkOverride(false);
    EXPECT_FALSE(p.networkReachable());
    p.setNetworkOverride(true);
    EXPECT_TRUE(p.networkReachable());
    // An empty optional is the third state, distinct from an override of false. After it, the
    // answer must match a direct query again.
    p.setNetworkOverride(std::nullopt);
    EXPECT_EQ(p.networkReachable(), rs::Platform::queryInterfaces());
}

}  // namespace
