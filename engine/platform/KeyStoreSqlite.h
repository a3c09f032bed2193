// The SQLite file behind the save-key store: opens `dir`/save.db with its checks (WAL mode,
// quick_check, schema), moves an unusable file aside, loads every stored entry, and writes
// entries inside one transaction through prepared statements. Used by KeyStore.cpp only;
// no other engine or game code sees SQLite.
#pragma once

#include "engine/platform/KeyStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rs::keystore {

// One stored entry, as loaded at open.
struct Row {
    std::string key;
    KeyStore::Value value;
};

// Renames `file` and the SQLite side files beside it (-wal, -shm, -journal) to the first free
// `file`.corrupt-N. Returns the new name of the main file, or empty with `error` set.
std::filesystem::path setAside(const std::filesystem::path& file, std::string& error);

class SaveFile {
public:
    static constexpr const char* kFileName = "save.db";

    // Opens `dir`/save.db, creating the directory and the file when missing, and appends every
    // stored entry to `rows`. A file that cannot be opened, is not a database, fails its check
    // or has another schema is renamed to save.db.corrupt-N (with its -wal/-shm files), a warning
    // says where, and a fresh file takes its place. Returns null, after an error line in the log,
    // when no file can be used at all. Never throws (except std::bad_alloc).
    static std::unique_ptr<SaveFile> open(const std::filesystem::path& dir, std::vector<Row>& rows);

    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // One transaction: begin(), put() for each entry, commit(); rollback() after any failure.
    // Each returns false when SQLite refused; lastError() then says why.
    bool begin();
    bool put(std::string_view key, const KeyStore::Value& value);
    bool commit();
    void rollback();
    std::string lastError() const;

    const std::filesystem::path& path() const { return path_; }

private:
    enum class Outcome { Ok, Unusable, Unavailable };
    struct Attempt {
        Outcome outcome;
        std::string reason;  // what is wrong with the file, for the log line
    };

    explicit SaveFile(std::filesystem::path path);
    Attempt connect(std::vector<Row>& rows);
    // The file is closed before either returns. failure() adds SQLite's message to `what`.
    Attempt failure(int rc, std::string_view what);
    Attempt unusable(std::string reason);
    int createSchema();
    int loadRows(std::vector<Row>& rows, int& skipped);
    int prepareStatements();
    void disconnect();
    bool step(sqlite3_stmt* statement);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace rs::keystore
