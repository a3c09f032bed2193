// The purchase service's record file (see PurchaseRecord.h).
// Layout: one table `purchases` (seq, transaction id, product id, consumed flag), user_version 1.
// Transaction ids carry 64 random bits, so an id never repeats, not even after the record was
// lost or moved aside: a game that remembers which ids it has granted can trust that memory.
#include "engine/services/PurchaseRecord.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <system_error>

#include "engine/core/KillPoint.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyStoreSqlite.h"

namespace rs {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE purchases (seq INTEGER PRIMARY KEY AUTOINCREMENT, transaction_id TEXT UNIQUE NOT NULL, "
    "product_id TEXT NOT NULL, consumed INTEGER NOT NULL DEFAULT 0)";
constexpr int kBusyTimeoutMs = 2000;

std::string freshTransactionId() {
    static std::random_device device;
    const unsigned long long bits = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char buf[32];
    std::snprintf(buf, sizeof buf, "local-%016llx", bits);
    return buf;
}

// One statement with up to two text parameters, stepped to its end.
bool run(sqlite3* db, const char* sql, const std::string* a = nullptr, const std::string* b = nullptr) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    if (a) sqlite3_bind_text(statement, 1, a->c_str(), static_cast<int>(a->size()), SQLITE_TRANSIENT);
    if (b) sqlite3_bind_text(statement, 2, b->c_str(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<PurchaseRecord> PurchaseRecord::inMemory() { return std::unique_ptr<PurchaseRecord>(new PurchaseRecord()); }

std::unique_ptr<PurchaseRecord> PurchaseRecord::open(const std::filesystem::path& dir) {
    std::unique_ptr<PurchaseRecord> record(new PurchaseRecord());
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    record->path_ = dir / kFileName;
    if (record->connect()) return record;

    std::string error;
    const std::filesystem::path aside = keystore::setAside(record->path_, error);
    if (!aside.empty()) {
        log::warn("purchase record: " + record->path_.string() + " is not a usable record; moved it aside to " +
                  aside.string() + " and started a fresh one");
        if (record->connect()) return record;
    }
    log::error("purchase record: " + record->path_.string() + " cannot be used" + (error.empty() ? "" : " (" + error + ")") +
               "; purchases are kept in memory only");
    record->path_.clear();
    return record;
}

PurchaseRecord::~PurchaseRecord() { disconnect(); }

bool PurchaseRecord::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PurchaseRecord::connect() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        disconnect();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    bool ok = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL");
    int version = -1;
    std::string check;
    if (ok) {
        sqlite3_stmt* s = nullptr;
        ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW;
        if (ok) check = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        ok = ok && check == "ok" &&
             sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW;
        if (ok) version = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    if (ok && version == 0)
        ok = exec("BEGIN IMMEDIATE") && exec(kSchema) && exec("PRAGMA user_version=1") && exec("COMMIT");
    else if (ok && version != 1)
        ok = false;
    // A record we cannot read back is no record: check the table answers as ours.
    if (ok) ok = run(db_, "SELECT seq, transaction_id, product_id, consumed FROM purchases LIMIT 1");
    if (!ok) disconnect();
    return ok;
}

void PurchaseRecord::disconnect() {
    sqlite3_close(db_);
    db_ = nullptr;
}

std::vector<PurchaseRecord::Entry> PurchaseRecord::unconsumed() const {
    std::vector<Entry> entries;
    if (db_) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT transaction_id, product_id FROM purchases WHERE consumed = 0 ORDER BY seq", -1, &s,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW)
                entries.push_back({reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                   reinterpret_cast<const char*>(sqlite3_column_text(s, 1))});
        }
        sqlite3_finalize(s);
    }
    entries.insert(entries.end(), memory_.begin(), memory_.end());
    return entries;
}

std::string PurchaseRecord::add(const std::string& productId, bool& durable) {
    std::string id = freshTransactionId();
    durable = db_ && run(db_, "INSERT INTO purchases (transaction_id, product_id) VALUES (?1, ?2)", &id, &productId);
    if (!durable) {
        if (db_) log::error("purchase record: storing the purchase of \"" + productId + "\" failed (" + sqlite3_errmsg(db_) +
                            "); it is kept in memory only");
        memory_.push_back({id, productId});
    }
    killPoint("purchase-recorded");
    return id;
}

bool PurchaseRecord::consume(const std::string& transactionId) {
    for (auto it = memory_.begin(); it != memory_.end(); ++it)
        if (it->transactionId == transactionId) {
            memory_.erase(it);
            return true;
        }
    if (!db_) return true;
    if (run(db_, "UPDATE purchases SET consumed = 1 WHERE transaction_id = ?1", &transactionId)) return true;
    log::error("purchase record: marking " + transactionId + " consumed failed (" + sqlite3_errmsg(db_) +
               "); it will be delivered again at the next start");
    return false;
}

}  // namespace rs
