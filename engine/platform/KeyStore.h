// The save-key store: a persistent map from a text key to an int, a float or a text.
// Reads and writes work on memory only; flush() commits every pending write to SQLite in one
// transaction (WAL mode, synchronous=NORMAL), so a committed value survives a kill at any instant.
// autosave() flushes at most every few seconds; the destructor flushes too.
// A file that cannot be opened or read as a store is moved aside (renamed with a ".corrupt-N"
// suffix), a log line says so, and the store starts empty.
// Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rs {

class KeyStore {
public:
    using Value = std::variant<int, float, std::string>;

    // Opens (creating when needed) the store in `dir`/save.db. Never throws: on any failure to
    // open or read, the file is set aside and the store starts fresh; if even that fails, the
    // store runs in memory only and says so in the log.
    static std::unique_ptr<KeyStore> open(const std::filesystem::path& dir);
    // A store that never touches storage (tests, tools).
    static std::unique_ptr<KeyStore> inMemory();

    virtual ~KeyStore() = default;

    // A key never written (or written with another type) yields the caller's default.
    virtual int getInt(std::string_view key, int def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string getText(std::string_view key, std::string_view def = {}) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;

    // The stored value whatever its type (for the driver and tools); empty when never written.
    virtual std::optional<Value> peek(std::string_view key) const = 0;

    // Commits every write since the last flush. Returns false (and logs) if storage refused.
    virtual bool flush() = 0;
    // Flushes when there are pending writes and `nowSeconds` (any monotonic clock) is at least
    // kAutosaveInterval past the last flush; the interval counts from the first autosave() call
    // and restarts after an explicit flush().
    virtual void autosave(double nowSeconds) = 0;
    static constexpr double kAutosaveInterval = 5.0;

    // Where the database lives; empty for an in-memory store.
    virtual std::filesystem::path path() const = 0;
};

// The default directory: $XDG_DATA_HOME/roadside, else $HOME/.local/share/roadside, else ./save.
std::filesystem::path defaultSaveDirectory();

}  // namespace rs
