// The save-key store: every entry lives in a hash map, writes mark their entry pending, and
// flush() hands the pending entries to the SQLite file (KeyStoreSqlite) in one transaction.
// Without a file (inMemory(), or a file that could not be used) the same map simply is the store.
#include "engine/platform/KeyStore.h"

#include "engine/core/Log.h"
#include "engine/platform/KeyStoreSqlite.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace rs {
namespace {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

class Store final : public KeyStore {
public:
    enum class Storage {
        File,         // backed by save.db
        None,         // in memory by request: flushing has nothing to do
        Unavailable,  // in memory because the file could not be used: flushing saves nothing
    };

    Store(std::unique_ptr<keystore::SaveFile> file, std::vector<keystore::Row> rows, Storage storage)
        : file_(std::move(file)), storage_(storage) {
        entries_.reserve(rows.size());
        for (keystore::Row& row : rows) entries_.insert_or_assign(std::move(row.key), Entry{std::move(row.value)});
    }

    ~Store() override {
        if (!pending_.empty()) flush();
    }

    int getInt(std::string_view key, int def) const override { return read<int>(key, def); }
    float getFloat(std::string_view key, float def) const override { return read<float>(key, def); }

    std::string getText(std::string_view key, std::string_view def) const override {
        const std::string* text = find<std::string>(key);
        return text ? *text : std::string(def);
    }

    void setInt(std::string_view key, int value) override { write(key).value = value; }
    void setFloat(std::string_view key, float value) override { write(key).value = value; }

    void setText(std::string_view key, std::string_view value) override {
        Value& slot = write(key).value;
        if (auto* text = std::get_if<std::string>(&slot))
            text->assign(value);  // keeps the buffer of a text rewritten often
        else
            slot.emplace<std::string>(value);
    }

    std::optional<Value> peek(std::string_view key) const override {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        return it->second.value;
    }

    bool flush() override {
        if (pending_.empty()) return true;
        if (!file_) return flushWithoutFile();
        flushedSinceAutosave_ = true;
        if (!file_->begin()) return refused();
        for (const auto* entry : pending_) {
            if (!file_->put(entry->first, entry->second.value)) {
                file_->rollback();
                return refused();
            }
        }
        if (!file_->commit()) {
            file_->rollback();
            return refused();
        }
        clearPending();
        return true;
    }

    void autosave(double nowSeconds) override {
        // The interface has no clock of its own: the interval counts from the first autosave
        // call, and from the autosave call that follows an explicit flush.
        if (!lastFlushAt_ || flushedSinceAutosave_) {
            lastFlushAt_ = nowSeconds;
            flushedSinceAutosave_ = false;
        }
        if (pending_.empty() || nowSeconds - *lastFlushAt_ < kAutosaveInterval) return;
        // A refused flush waits a whole interval too, so a full disk logs every few seconds,
        // not every frame.
        lastFlushAt_ = nowSeconds;
        flush();
        flushedSinceAutosave_ = false;
    }

    std::filesystem::path path() const override { return file_ ? file_->path() : std::filesystem::path(); }

private:
    struct Entry {
        Value value;
        bool pending = false;
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    template <class T>
    const T* find(std::string_view key) const {
        const auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : std::get_if<T>(&it->second.value);
    }

    template <class T>
    T read(std::string_view key, T def) const {
        const T* value = find<T>(key);
        return value ? *value : def;
    }

    // The entry for `key`, created when missing and marked pending.
    Entry& write(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
        if (!it->second.pending) {
            it->second.pending = true;
            pending_.push_back(&*it);  // map nodes never move, so the pointer stays valid
        }
        return it->second;
    }

    void clearPending() {
        for (auto* entry : pending_) entry->second.pending = false;
        pending_.clear();
    }

    bool flushWithoutFile() {
        if (storage_ == Storage::None) {
            clearPending();
            return true;
        }
        if (!warnedUnsaved_) log::error("save store: running in memory, so these writes are not saved");
        warnedUnsaved_ = true;
        return false;
    }

    bool refused() {
        log::error("save store: writing " + std::to_string(pending_.size()) + " entries to " + file_->path().string() +
                   " failed (" + file_->lastError() + "); they stay in memory and the next flush retries");
        return false;
    }

    Map entries_;
    std::vector<Map::value_type*> pending_;
    std::unique_ptr<keystore::SaveFile> file_;
    Storage storage_;
    std::optional<double> lastFlushAt_;
    bool flushedSinceAutosave_ = false;
    bool warnedUnsaved_ = false;
};

}  // namespace

std::unique_ptr<KeyStore> KeyStore::open(const std::filesystem::path& dir) {
    try {
        std::vector<keystore::Row> rows;
        auto file = keystore::SaveFile::open(dir, rows);
        const auto storage = file ? Store::Storage::File : Store::Storage::Unavailable;
        return std::make_unique<Store>(std::move(file), std::move(rows), storage);
    } catch (const std::exception& e) {
        log::error(std::string("save store: opening ") + dir.string() + " failed (" + e.what() +
                   "); running in memory, nothing will be saved");
        return std::make_unique<Store>(nullptr, std::vector<keystore::Row>{}, Store::Storage::Unavailable);
    }
}

std::unique_ptr<KeyStore> KeyStore::inMemory() {
    return std::make_unique<Store>(nullptr, std::vector<keystore::Row>{}, Store::Storage::None);
}

std::filesystem::path defaultSaveDirectory() {
    // A relative or empty XDG_DATA_HOME is to be ignored, as desktop conventions say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / "roadside";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "roadside";
    return std::filesystem::path(".") / "save";
}

}  // namespace rs
