// Platform services on Linux: interface reachability from getifaddrs(), web addresses handed to
// xdg-open through posix_spawnp (no shell, so nothing in an address is ever interpreted), and
// the settings file read with nlohmann-json.
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; openUrl() passes it on so that xdg-open runs with
// the game's own environment.
extern char** environ;

namespace rs {

namespace {

// An address as it may be shown in a log line: control bytes escaped, long ones cut.
std::string printable(std::string_view s) {
    // Bounds the output, not the input, and is tested before each byte: an escape begun at 159
    // characters still goes in whole, giving 163 before the dots.
    constexpr std::size_t kMaxShown = 160;
    std::string out;
    for (std::size_t i = 0; i < s.size() && out.size() < kMaxShown; ++i) {
        // Where plain char is signed, bytes from 0x80 up would be negative and count as control
        // bytes; the cast lets UTF-8 text through unescaped.
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (out.size() >= kMaxShown) out += "...";
    return out;
}

// Only `s` is folded, and only its ASCII letters, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// setting() returns a reference, so its "not found" answer needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

Platform::Platform(const Engine& engine) : engine_(engine) {}

// Collects only children that have already exited; one still running is neither waited for nor
// killed.
Platform::~Platform() { reapChildren(); }

// ---- Network reachability ------------------------------------------------------------------

bool Platform::queryInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;  // no answer from the kernel reads as offline
    bool found = false;
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // getifaddrs() may list an interface without an address, and the family is read through
        // this pointer.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = a->ifa_flags;
        // One interface that is up, running and not loopback ends the loop. This shows that a link
        // exists, not that any host answers.
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

// An override wins outright. Otherwise the last answer is reused until it is kReachabilityRefresh
// old, so frequent calls seldom reach the kernel.
bool Platform::networkReachable() {
    if (override_) return *override_;
    const double now = clock_ ? clock_()
                              : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!queried_ || now - queriedAt_ >= kReachabilityRefresh) {
        reachable_ = query_ ? query_() : queryInterfaces();
        queried_ = true;
        queriedAt_ = now;
    }
    return reachable_;
}

void Platform::setNetworkOverride(std::optional<bool> reachable) {
    override_ = reachable;
    // Forgetting the cached answer makes the first call after the override is lifted query afresh.
    queried_ = false;
}

void Platform::setReachabilitySource(std::function<double()> clock, std::function<bool()> query) {
    clock_ = std::move(clock);
    query_ = std::move(query);
    // queriedAt_ came from the previous clock and can't be compared with times from the new one.
    // An empty function brings back the built-in clock or query.
    queried_ = false;
}

// ---- Web addresses -------------------------------------------------------------------------

bool Platform::isWebAddress(std::string_view url) {
    std::size_t hostStart;
    if (startsWithNoCase(url, "https://")) hostStart = 8;
    else if (startsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (url.size() > 4096) return false;
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;  // blanks and control bytes must be percent-encoded
    }
    // A host must follow the scheme.
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    // The host part ends at the first slash, question mark or hash. With http, "user@:80/x" after
    // the scheme gives hostStart 7, hostEnd 15 and "user@:80"; dropping the user part leaves
    // ":80", which is refused as having no host.
    std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    if (std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    return !host.empty() && host.front() != ':';
}

// False means only that the address was refused; a headless run and a failed start both return
// true.
bool Platform::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log::warn("Platform: refused to open \"" + printable(url) + "\": only http:// and https:// addresses are opened");
        return false;
    }
    // Recorded before the headless check, so headless runs keep the list of accepted addresses
    // too.
    opened_.emplace_back(url);
    if (engine_.headless) {
        log::info("Platform: headless, not opening " + opened_.back());
        return true;
    }
    reapChildren();
    // argv needs writable, null-terminated text, which a string_view doesn't promise.
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser must not read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message below uses rc and not errno.
    const int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        log::error("Platform: cannot start xdg-open for " + address + ": " + std::strerror(rc));
        return true;  // accepted, only the desktop could not take it
    }
    children_.push_back(pid);
    log::info("Platform: opening " + address);
    return true;
}

void Platform::reapChildren() {
    // xdg-open exits as soon as it has handed the address on; collect it without waiting.
    std::erase_if(children_, [](int pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays for a later pass. ECHILD means there
        // is no such child left to collect; keeping that pid would leave it in the list for good.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

// ---- Settings ------------------------------------------------------------------------------

bool Platform::loadSettings(const std::filesystem::path& file) {
    // Set before anything can fail, so setting() doesn't retry a missing or broken file on each
    // lookup; calling loadSettings() again does reread it.
    settingsRead_ = true;
    settings_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::warn("Platform: no settings file " + file.string() + "; web addresses and identifiers are empty");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("Platform: the settings file " + file.string() +
                   " is not a JSON object; web addresses and identifiers are empty");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // One wrong value doesn't spoil the file: {"a": "x", "b": 3} keeps a and skips b.
        if (!it->is_string()) {
            log::warn("Platform: " + file.string() + ": setting \"" + it.key() + "\" is not a text; ignored");
            continue;
        }
        settings_[it.key()] = it->get<std::string>();
    }
    return true;
}

// The first lookup loads the file. The returned reference holds only until the next
// loadSettings(), which clears the map; an unknown key reads the same as an empty text.
const std::string& Platform::setting(std::string_view key) {
    if (!settingsRead_) {
        if (engine_.assetsDir.empty()) {
            settingsRead_ = true;
            log::warn("Platform: no assets directory, so no settings file; web addresses and identifiers are empty");
        } else {
            loadSettings(std::filesystem::path(engine_.assetsDir) / kSettingsFile);
        }
    }
    auto it = settings_.find(std::string(key));
    return it == settings_.end() ? kEmpty : it->second;
}

}  // namespace rs
