// Platform services the game asks the device for: whether any network is reachable, opening a
// web address in the user's browser, and the game's settings file (web addresses, advert unit
// identifiers: values a maintainer fills in, read from <assets>/settings.json).
// One Platform lives in the Engine for the whole run (Engine::platform); main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rs {

struct Engine;

class Platform {
public:
    // `engine` must outlive this object (the Engine owns it). Its `headless` flag and
    // `assetsDir` are read when they are needed, so they may be set after construction.
    explicit Platform(const Engine& engine);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // ---- Network reachability ----
    // True when any interface is up, running, not loopback and holds an IPv4 or IPv6 address.
    // Never blocks: the interfaces are read locally (no traffic), at most every
    // kReachabilityRefresh seconds; calls in between return the cached answer.
    bool networkReachable();
    static constexpr double kReachabilityRefresh = 0.5;  // seconds
    // The interface query itself, uncached (what networkReachable refreshes from).
    static bool queryInterfaces();
    // Tests and tools may pin the answer (true: online, false: offline); nullopt restores the
    // real query from the next call on.
    void setNetworkOverride(std::optional<bool> reachable);
    // Tests may stand in for what the cache runs on: the clock (seconds, any origin) and the
    // interface query. The cache itself works as for the real ones; empty restores those.
    void setReachabilitySource(std::function<double()> clock, std::function<bool()> query);

    // ---- Web addresses ----
    // Opens `url` in the user's browser with xdg-open (spawned directly, never through a
    // shell; the address is its own argument). Only http:// and https:// addresses with a host
    // and without blanks or control characters are opened; anything else is refused with a log
    // line. Headless, an accepted address is only recorded. Returns whether it was accepted.
    bool openUrl(std::string_view url);
    static bool isWebAddress(std::string_view url);
    // Every accepted address so far, oldest first (headless and windowed alike).
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // ---- Settings ----
    // The text value under `key` in the settings file; empty when the key, the value or the
    // whole file is missing or bad (each fault is logged once, when the file is read). The file
    // is <assetsDir>settings.json, read at the first call unless loadSettings came first. The
    // reference stays valid until the next loadSettings.
    const std::string& setting(std::string_view key);
    // Reads `file` in place of the current settings. Returns false (and logs) when it is
    // missing or not a JSON object of texts; the settings are then empty.
    bool loadSettings(const std::filesystem::path& file);
    static constexpr const char* kSettingsFile = "settings.json";

private:
    void reapChildren();

    const Engine& engine_;
    std::optional<bool> override_;
    bool reachable_ = false;
    bool queried_ = false;
    double queriedAt_ = 0;  // seconds on the reachability clock
    std::function<double()> clock_;
    std::function<bool()> query_;
    std::vector<std::string> opened_;
    std::vector<int> children_;  // xdg-open processes not yet reaped
    bool settingsRead_ = false;
    std::unordered_map<std::string, std::string> settings_;
};

}  // namespace rs
