// The SQLite file behind the save-key store (see KeyStoreSqlite.h).
// Layout: one table `entries` (key TEXT PRIMARY KEY, type, value) and user_version 1.
// Ints are stored as INTEGER, texts as TEXT with their exact byte length, and floats as the
// INTEGER of their 32-bit pattern: SQLite turns a NaN REAL into NULL, so the bit pattern is the
// only form that brings every float back exactly.
#include "engine/platform/KeyStoreSqlite.h"

#include "engine/core/KillPoint.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <system_error>
#include <unistd.h>

namespace rs::keystore {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr int kSchemaVersion = 1;
// Another instance holding the write lock gets this long before we call the file unavailable.
constexpr int kBusyTimeoutMs = 2000;
// Bounds the search for a free save.db.corrupt-N name.
constexpr int kMaxSetAside = 10000;
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

enum TypeCode : int { kIntType = 1, kFloatType = 2, kTextType = 3 };

// Busy, locked or out of memory: the file may be fine, so it must not be set aside.
bool isTransient(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

bool pathExists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path result = p;
    result += std::string(suffix);
    return result;
}

// Runs a fixed statement (no parameters) and passes each first-column text to `row`.
template <class OnRow>
int query(sqlite3* db, const char* sql, OnRow&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Reads one row of `entries`; false when its key, type or value is not one we write.
bool decodeRow(sqlite3_stmt* statement, Row& row) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) return false;
    if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return false;
    const int valueType = sqlite3_column_type(statement, 2);
    row.key = columnText(statement, 0);
    switch (sqlite3_column_int64(statement, 1)) {
        case kIntType: {
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            if (valueType != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return false;
            row.value = static_cast<int>(v);
            return true;
        }
        case kFloatType: {
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            if (valueType != SQLITE_INTEGER || v < 0 || v > UINT32_MAX) return false;
            row.value = std::bit_cast<float>(static_cast<std::uint32_t>(v));
            return true;
        }
        case kTextType:
            if (valueType != SQLITE_TEXT) return false;
            row.value = columnText(statement, 2);
            return true;
        default:
            return false;
    }
}

}  // namespace

fs::path setAside(const fs::path& file, std::string& error) {
    if (!pathExists(file)) {
        error = "there is no file to move aside";
        return {};
    }
    fs::path target;
    for (int n = 1; n <= kMaxSetAside && target.empty(); ++n) {
        fs::path candidate = withSuffix(file, ".corrupt-" + std::to_string(n));
        bool free = !pathExists(candidate);
        for (const char* suffix : kSideSuffixes) free = free && !pathExists(withSuffix(candidate, suffix));
        if (free) target = candidate;
    }
    if (target.empty()) {
        error = "no free .corrupt-N name is left";
        return {};
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = "renaming it failed: " + ec.message();
        return {};
    }
    // A stale -wal left behind would be replayed into the fresh file, so one that cannot be
    // moved must at least be removed.
    for (const char* suffix : kSideSuffixes) {
        const fs::path side = withSuffix(file, suffix);
        if (!pathExists(side)) continue;
        fs::rename(side, withSuffix(target, suffix), ec);
        if (ec) fs::remove(side, ec);
        if (ec) {
            error = "moving or removing " + side.string() + " failed: " + ec.message();
            return {};
        }
    }
    return target;
}

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

SaveFile::~SaveFile() { disconnect(); }

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& dir, std::vector<Row>& rows) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        log::error("save store: cannot create the directory " + dir.string() + " (" + ec.message() +
                   "); running in memory, nothing will be saved");
        return nullptr;
    }
    std::unique_ptr<SaveFile> file(new SaveFile(dir / kFileName));
    const std::string where = file->path_.string();

    Attempt attempt = file->connect(rows);
    if (attempt.outcome == Outcome::Ok) return file;
    if (attempt.outcome == Outcome::Unavailable) {
        log::error("save store: " + where + " " + attempt.reason + "; running in memory, nothing will be saved");
        return nullptr;
    }

    std::string error;
    const fs::path aside = setAside(file->path_, error);
    if (aside.empty()) {
        log::error("save store: " + where + " " + attempt.reason + " and could not be moved aside (" + error +
                   "); running in memory, nothing will be saved");
        return nullptr;
    }
    log::warn("save store: " + where + " " + attempt.reason + "; moved it aside to " + aside.string() +
              " and started a fresh save");

    attempt = file->connect(rows);
    if (attempt.outcome != Outcome::Ok) {
        log::error("save store: a fresh " + where + " " + attempt.reason + "; running in memory, nothing will be saved");
        return nullptr;
    }
    return file;
}

SaveFile::Attempt SaveFile::connect(std::vector<Row>& rows) {
    rows.clear();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "cannot be opened");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    std::string mode;
    rc = query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
    if (rc != SQLITE_OK) return failure(rc, "cannot be read");
    if (mode != "wal")
        log::warn("save store: " + path_.string() + " stays in journal mode '" + mode +
                  "' (WAL is not available here); commits are still atomic");
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(rc, "cannot be configured");

    std::vector<std::string> problems;
    rc = query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
    if (rc != SQLITE_OK) return failure(rc, "cannot be checked");
    if (problems.size() != 1 || problems.front() != "ok")
        return unusable("fails its integrity check (" + (problems.empty() ? "" : problems.front()) + ")");

    int version = -1;
    rc = query(db_, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return failure(rc, "cannot be read");
    int objects = 0;
    bool ours = false;
    rc = query(db_, "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        ours = columnText(s, 0) == "table" && columnText(s, 1) == "entries" && columnText(s, 2) == kCreateTable;
    });
    if (rc != SQLITE_OK) return failure(rc, "cannot be read");
    if (objects == 0 && version == 0) {
        rc = createSchema();
        if (rc != SQLITE_OK) return failure(rc, "cannot be initialised");
    } else if (objects != 1 || !ours || version != kSchemaVersion) {
        return unusable("has an unexpected schema");
    }

    int skipped = 0;
    rc = loadRows(rows, skipped);
    if (rc != SQLITE_OK) return failure(rc, "cannot be read");
    if (skipped > 0)
        log::warn("save store: " + path_.string() + " holds " + std::to_string(skipped) +
                  " unreadable entries; they were skipped");

    // SQLite reads some files it will never write (a header naming a newer write format; it
    // knows once the file has been read): such a file would load and then refuse every save.
    // A file we only lack the right to write is left where it is, for its owner to sort out.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        if (access(path_.c_str(), W_OK) != 0) {
            disconnect();
            return {Outcome::Unavailable, "cannot be written (no permission)"};
        }
        return unusable("cannot be written (SQLite opens it read-only)");
    }

    rc = prepareStatements();
    if (rc != SQLITE_OK) return failure(rc, "cannot be prepared for writing");
    return {Outcome::Ok, {}};
}

SaveFile::Attempt SaveFile::failure(int rc, std::string_view what) {
    std::string reason(what);
    if ((rc & 0xff) == SQLITE_NOTADB) reason = "is not a database";
    else if (const char* detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc))
        reason += std::string(" (") + detail + ")";
    const Outcome outcome = isTransient(rc) ? Outcome::Unavailable : Outcome::Unusable;
    disconnect();
    return {outcome, reason};
}

SaveFile::Attempt SaveFile::unusable(std::string reason) {
    disconnect();
    return {Outcome::Unusable, std::move(reason)};
}

int SaveFile::createSchema() {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

int SaveFile::loadRows(std::vector<Row>& rows, int& skipped) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries", -1, &select, nullptr);
    if (rc != SQLITE_OK) return rc;
    Row row;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (decodeRow(select, row))
            rows.push_back(std::move(row));
        else
            ++skipped;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SaveFile::prepareStatements() {
    const auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    };
    int rc = prepare("BEGIN IMMEDIATE", &begin_);
    if (rc == SQLITE_OK) rc = prepare("COMMIT", &commit_);
    if (rc == SQLITE_OK) rc = prepare("ROLLBACK", &rollback_);
    if (rc == SQLITE_OK) rc = prepare("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", &upsert_);
    return rc;
}

void SaveFile::disconnect() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // Closing the last connection checkpoints the WAL into the file and removes it.
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SaveFile::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SaveFile::begin() { return step(begin_); }

bool SaveFile::commit() {
    killPoint("store-commit");  // every write of the transaction done, its end not yet
    const bool done = step(commit_);
    killPoint("store-committed");
    return done;
}

void SaveFile::rollback() {
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
}

bool SaveFile::put(std::string_view key, const KeyStore::Value& value) {
    // A null pointer would bind SQL NULL, so an empty view still points at something.
    const auto bindText = [&](int index, std::string_view text) {
        return sqlite3_bind_text64(upsert_, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    };
    int rc = bindText(1, key);
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
            rc = sqlite3_bind_int(upsert_, 2, kIntType);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            rc = sqlite3_bind_int(upsert_, 2, kFloatType);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*f));
        } else {
            rc = sqlite3_bind_int(upsert_, 2, kTextType);
            if (rc == SQLITE_OK) rc = bindText(3, std::get<std::string>(value));
        }
    }
    if (rc != SQLITE_OK) return false;
    return step(upsert_);
}

std::string SaveFile::lastError() const { return db_ ? sqlite3_errmsg(db_) : "no database is open"; }

}  // namespace rs::keystore
