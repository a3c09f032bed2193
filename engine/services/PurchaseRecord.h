// The purchase service's own durable record of purchases, apart from the game's save keys: the
// store side's purchase history in `dir`/purchases.db (SQLite, WAL). A confirmed purchase is
// committed here before the game hears of it, and stays unconsumed until the game has granted
// it and the service consumes it; unconsumed purchases are handed over again at the next start.
// Consumed purchases keep their row, marked consumed, as a store keeps its purchase history.
// Used by PurchaseService only; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace rs {

class PurchaseRecord {
public:
    static constexpr const char* kFileName = "purchases.db";

    struct Entry {
        std::string transactionId;
        std::string productId;
    };

    // Opens (creating when needed) `dir`/purchases.db. A file that is not a usable record is
    // moved aside (purchases.db.corrupt-N) with a log line and a fresh one takes its place; if
    // no file can be used the record lives in memory only, and says so in the log.
    static std::unique_ptr<PurchaseRecord> open(const std::filesystem::path& dir);
    // A record that never touches storage (tests, an in-memory save store).
    static std::unique_ptr<PurchaseRecord> inMemory();

    ~PurchaseRecord();
    PurchaseRecord(const PurchaseRecord&) = delete;
    PurchaseRecord& operator=(const PurchaseRecord&) = delete;

    // The unconsumed purchases, oldest first.
    std::vector<Entry> unconsumed() const;
    // Records a new purchase of `productId` under a fresh transaction id, committed before it
    // returns. Returns the id; `durable` says whether storage took it (false: kept in memory).
    std::string add(const std::string& productId, bool& durable);
    // Marks the purchase consumed, committed before it returns; false when storage refused
    // (the purchase then stays unconsumed on storage and comes again at the next start).
    bool consume(const std::string& transactionId);

    // Where the file lives; empty when in memory.
    const std::filesystem::path& path() const { return path_; }

private:
    PurchaseRecord() = default;
    bool connect();
    void disconnect();
    bool exec(const char* sql);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::vector<Entry> memory_;  // the unconsumed purchases that storage does not hold
};

}  // namespace rs
