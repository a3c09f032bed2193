// Tests of the save-key store: defaults and types, exact round trips, persistence across a
// process restart, autosave timing and corrupt files set aside. Stores live in fresh temporary
// directories. (Surviving SIGKILL at a random moment is tests/kill/store_kill.sh.)
#include "engine/platform/KeyStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using rs::KeyStore;

// A fresh directory under the system temp directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "roadside-keystore-XXXXXX").string();
        // mkdtemp writes the generated name into the pattern itself, which is why the pattern is a
        // mutable string and path_ is copied from it only after the call. A constructor cannot use
        // the fatal ASSERT macros, so a failure is recorded and the test runs on.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing. An exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path db() const { return path_ / "save.db"; }

private:
    fs::path path_;
};

// Sets or unsets one environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because a later setenv may invalidate the pointer getenv
        // returned. An empty old_ means the variable was unset, which differs from being set to
        // "", so the destructor can restore either state.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable, while "" sets it to an empty text. The default
        // directory test needs both.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object. The callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

void writeBytes(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The stream closes when the function returns,
    // so a store opened afterwards sees the complete file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs fixed SQL on a database file directly, as an outside tool would.
void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which lets the schema test build its databases from
    // nothing. A failed ASSERT returns from this helper only, and the calling test continues.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so SQLite must free it. A null pointer, as after a successful
    // call, is accepted.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Comparing bit patterns separates -0.0f from 0.0f, which compare equal as floats, and lets a NaN
// match itself, which it never does as a float.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Every byte value but NUL, emoji, combining marks and right-to-left text, 100,000 code points long.
std::string longArbitraryText() {
    const std::string pieces[] = {"\x01\x02\x1f\x7f", "\t\r\n", "⛽", "🚗💨", "👨‍👩‍👧", "e\xcc\x81", "Ğüşİöç",
                                  "Привет", "مرحبا", "\xef\xbb\xbf", "'\"%;--", "plain ascii "};
    std::string text;
    int codePoints = 0;
    // Whole pieces are appended in rotation and the count is checked only between them, so the
    // text ends at the first piece boundary at or past 100,000 and no UTF-8 sequence is cut.
    for (int i = 0; codePoints < 100000; ++i) {
        const std::string& piece = pieces[i % std::size(pieces)];
        text += piece;
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
        // points. For "e\xcc\x81", 'e' and 0xcc count and 0x81 does not, giving 2 for 3 bytes.
        for (unsigned char c : piece) codePoints += (c & 0xc0) != 0x80;
    }
    return text;
}

// --- defaults and types ---------------------------------------------------------------------

TEST(KeyStoreTest, AMissingKeyYieldsTheCallersDefault) {
    auto store = KeyStore::inMemory();
    EXPECT_EQ(store->getInt("never"), 0);
    EXPECT_EQ(store->getInt("never", 42), 42);
    EXPECT_EQ(store->getFloat("never"), 0.0f);
    EXPECT_EQ(store->getFloat("never", 2.5f), 2.5f);
    EXPECT_EQ(store->getText("never"), "");
    EXPECT_EQ(store->getText("never", "fallback"), "fallback");
    // Only peek can tell a missing key from a stored zero or empty text, since the typed reads
    // return a default in its place.
    EXPECT_FALSE(store->peek("never").has_value());
}

TEST(KeyStoreTest, AReadOfAnotherTypeYieldsTheDefault) {
    auto store = KeyStore::inMemory();
    store->setInt("money", 150);
    store->setFloat("volume", 0.75f);
    store->setText("name", "Ayşe");
    // The defaults differ from anything stored, so a conversion would show: the int 150 must read
    // as -1.0f here, not as 150.0f.
    EXPECT_EQ(store->getFloat("money", -1.0f), -1.0f);
    EXPECT_EQ(store->getText("money", "none"), "none");
    EXPECT_EQ(store->getInt("volume", -1), -1);
    EXPECT_EQ(store->getText("volume", "none"), "none");
    EXPECT_EQ(store->getInt("name", -1), -1);
    EXPECT_EQ(store->getFloat("name", -1.0f), -1.0f);
    // Reading with the right type comes last to show that the mismatched reads above left the
    // entries unchanged.
    EXPECT_EQ(store->getInt("money", -1), 150);
    EXPECT_EQ(store->getFloat("volume", -1.0f), 0.75f);
    EXPECT_EQ(store->getText("name", "none"), "Ayşe");
}

TEST(KeyStoreTest, AKeyTakesTheTypeOfItsLastWriteAndKeepsItAfterReopening) {
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        store->setInt("slot", 7);
        store->setText("slot", "seven");
        store->setFloat("slot", 7.5f);
        EXPECT_EQ(store->getInt("slot", -1), -1);
        EXPECT_EQ(store->getText("slot", "none"), "none");
        EXPECT_EQ(store->getFloat("slot"), 7.5f);
        ASSERT_TRUE(store->flush());
        // This write follows a flush, so the file already holds the key as a float. The destructor
        // must replace that row's type as well as its value.
        store->setInt("slot", 8);
    }
    auto store = KeyStore::open(dir.path());
    const auto value = store->peek("slot");
    ASSERT_TRUE(value.has_value());
    // The type is asserted first because std::get throws when the variant holds another
    // alternative.
    ASSERT_TRUE(std::holds_alternative<int>(*value));
    EXPECT_EQ(std::get<int>(*value), 8);
    EXPECT_EQ(store->getFloat("slot", -1.0f), -1.0f);
}

TEST(KeyStoreTest, PeekGivesTheStoredValueWhateverItsType) {
    auto store = KeyStore::inMemory();
    store->setInt("i", -3);
    store->setFloat("f", 1.25f);
    store->setText("t", "text");
    // The comparison covers presence, type and value together: an empty optional or a variant
    // holding another alternative is unequal even if the numbers match.
    EXPECT_EQ(store->peek("i"), KeyStore::Value(-3));
    EXPECT_EQ(store->peek("f"), KeyStore::Value(1.25f));
    EXPECT_EQ(store->peek("t"), KeyStore::Value(std::string("text")));
}

TEST(KeyStoreTest, AnInMemoryStoreHasNoPathAndFlushesWithoutStorage) {
    auto store = KeyStore::inMemory();
    EXPECT_TRUE(store->path().empty());
    store->setInt("a", 1);
    // With no storage requested, flush has nothing to fail at and returns true. A store that fell
    // back to memory because its directory was unusable returns false instead, as a later test
    // checks.
    EXPECT_TRUE(store->flush());
    store->autosave(100.0);
    EXPECT_EQ(store->getInt("a"), 1);
}

// --- persistence ----------------------------------------------------------------------------

TEST(KeyStoreTest, ValuesSurviveAProcessRestart) {
    TempDir dir;
    {
        // A restart is imitated by destroying this store at the end of the block and opening a
        // second one on the same directory, which can know only what reached the file.
        auto store = KeyStore::open(dir.path());
        EXPECT_EQ(store->path(), dir.db());
        store->setInt("money", 1234567);
        store->setInt("negative", std::numeric_limits<int>::min());
        store->setInt("max", std::numeric_limits<int>::max());
        store->setFloat("volume", 0.3f);
        store->setText("player", "Mehmet ⛽");
        // The empty string is a key like any other, not a sign of a missing name.
        store->setText("", "the empty key");
        store->setText("empty", "");
        ASSERT_TRUE(store->flush());
    }
    EXPECT_TRUE(fs::exists(dir.db()));
    auto store = KeyStore::open(dir.path());
    EXPECT_EQ(store->getInt("money"), 1234567);
    EXPECT_EQ(store->getInt("negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getFloat("volume"), 0.3f);
    EXPECT_EQ(store->getText("player"), "Mehmet ⛽");
    EXPECT_EQ(store->getText(""), "the empty key");
    // getText would return "" for a lost entry too, so peek is needed to prove that the empty text
    // was really stored.
    EXPECT_EQ(store->peek("empty"), KeyStore::Value(std::string()));
}

TEST(KeyStoreTest, TheDestructorWritesUnflushedValues) {
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        store->setInt("flushed", 1);
        ASSERT_TRUE(store->flush());
        // One key already has a row in the file and the other does not, so the destructor has to
        // both update and insert.
        store->setInt("flushed", 2);
        store->setText("never flushed", "still saved");
    }
    auto store = KeyStore::open(dir.path());
    EXPECT_EQ(store->getInt("flushed"), 2);
    EXPECT_EQ(store->getText("never flushed"), "still saved");
}

TEST(KeyStoreTest, OpenCreatesAMissingDirectory) {
    TempDir dir;
    // Two levels are missing, so creating only the last directory would not be enough.
    const fs::path nested = dir.path() / "a" / "b";
    {
        auto store = KeyStore::open(nested);
        store->setInt("x", 5);
    }
    EXPECT_TRUE(fs::exists(nested / "save.db"));
    EXPECT_EQ(KeyStore::open(nested)->getInt("x"), 5);
}

TEST(KeyStoreTest, FloatsComeBackBitForBit) {
    // These are values that a decimal or widening round trip can alter. 16777217 is 2^24 + 1,
    // which a float cannot hold, so that literal is already 16777216.0f. The payload NaN has its
    // quiet bit clear, and on common hardware a conversion to double and back would turn
    // 0x7fa00001 into 0x7fe00001.
    const float values[] = {0.1f,
                            -0.0f,
                            0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::epsilon(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0x7fa00001u),  // a NaN with a payload
                            16777217.0f,
                            3.14159265f};
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        for (std::size_t i = 0; i < std::size(values); ++i) store->setFloat("f" + std::to_string(i), values[i]);
    }
    auto store = KeyStore::open(dir.path());
    // The default 99.0f is not in the list, so a lost entry cannot pass as a match.
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(bits(store->getFloat("f" + std::to_string(i), 99.0f)), bits(values[i])) << "value " << i;
}

TEST(KeyStoreTest, TextsComeBackByteForByte) {
    const std::string longText = longArbitraryText();
    // The explicit length is needed because construction from a plain literal stops at the first
    // NUL: 6 bytes of "before", the NUL and 5 bytes of "after" make 12.
    const std::string withNul("before\0after", 12);
    std::string everyByte;
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        store->setText("long", longText);
        store->setText("nul", withNul);
        store->setText("control", "\x01\x02\x03\x1b[31m\x7f\t\r\n");
        store->setText("emoji", "pump ⛽ car 🚗 family 👨‍👩‍👧 flag 🇹🇷");
        store->setText("bytes", everyByte);  // not valid UTF-8, still kept as given
        store->setText("🔑 anahtar", "unicode key");
        // Spliced into a statement, this text would end the string and run a command of its own.
        // It comes back unchanged only if it is handled as data.
        store->setText("sql", "'); DROP TABLE entries; --");
        ASSERT_TRUE(store->flush());
    }
    auto store = KeyStore::open(dir.path());
    EXPECT_EQ(store->getText("long").size(), longText.size());
    // EXPECT_TRUE keeps a failure from printing both huge texts. The size check before it still
    // gives a readable number.
    EXPECT_TRUE(store->getText("long") == longText);
    EXPECT_EQ(store->getText("nul"), withNul);
    EXPECT_EQ(store->getText("control"), "\x01\x02\x03\x1b[31m\x7f\t\r\n");
    EXPECT_EQ(store->getText("emoji"), "pump ⛽ car 🚗 family 👨‍👩‍👧 flag 🇹🇷");
    EXPECT_TRUE(store->getText("bytes") == everyByte);
    EXPECT_EQ(store->getText("🔑 anahtar"), "unicode key");
    EXPECT_EQ(store->getText("sql"), "'); DROP TABLE entries; --");
}

TEST(KeyStoreTest, FlushWithNothingPendingSucceeds) {
    TempDir dir;
    auto store = KeyStore::open(dir.path());
    EXPECT_TRUE(store->flush());
    store->setInt("a", 1);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->flush());
}

TEST(KeyStoreTest, AutosaveCommitsOnlyOnceTheIntervalHasPassed) {
    TempDir dir;
    auto store = KeyStore::open(dir.path());
    // A second, short-lived store reads the file while the first is still open, so it sees what
    // has been committed and not what is pending. The result -1 means that the key is not in the
    // file yet.
    const auto committed = [&](const char* key) { return KeyStore::open(dir.path())->getInt(key, -1); };

    store->autosave(10.0);  // starts the clock
    store->setInt("coins", 1);
    store->autosave(12.0);
    EXPECT_EQ(committed("coins"), -1);
    store->autosave(10.0 + KeyStore::kAutosaveInterval - 0.01);
    EXPECT_EQ(committed("coins"), -1);
    // The limit is inclusive: exactly one interval after the clock started is enough, while 0.01
    // less was not.
    store->autosave(10.0 + KeyStore::kAutosaveInterval);
    EXPECT_EQ(committed("coins"), 1);

    // Long after the last flush, the next autosave commits a new write at once,
    // and the interval counts from there.
    store->setInt("coins", 2);
    store->autosave(100.0);
    EXPECT_EQ(committed("coins"), 2);
    store->setInt("coins", 3);
    store->autosave(100.0 + KeyStore::kAutosaveInterval - 0.01);
    EXPECT_EQ(committed("coins"), 2);
    store->autosave(100.0 + KeyStore::kAutosaveInterval);
    EXPECT_EQ(committed("coins"), 3);

    // An explicit flush restarts the interval.
    store->autosave(200.0);
    store->setInt("coins", 4);
    ASSERT_TRUE(store->flush());
    // flush is given no time, so the interval restarts at this next autosave. The call at 207 is 7
    // after the one at 200 but only 4 after 203, so it must not commit; the call at 208 is 5 after
    // 203 and must.
    store->autosave(203.0);
    store->setInt("coins", 5);
    store->autosave(207.0);
    EXPECT_EQ(committed("coins"), 4);
    store->autosave(208.0);
    EXPECT_EQ(committed("coins"), 5);
}

// --- corrupt and unusable files ---------------------------------------------------------------

// Opens a store over a bad file and checks it was set aside to save.db.corrupt-`n`, said so, and
// that the new store is empty and saves. `reason` is a part of the expected log line.
void expectSetAsideAndFresh(const TempDir& dir, int n = 1, const char* reason = "") {
    // The log history is shared by the whole process, so it is cleared to make the count of 1
    // below refer to this open alone.
    rs::log::clearHistory();
    const fs::path aside = dir.path() / ("save.db.corrupt-" + std::to_string(n));
    {
        auto store = KeyStore::open(dir.path());
        // A failed ASSERT leaves only this helper, so the caller's later checks still run.
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(rs::log::historyCount("moved it aside"), 1);
        EXPECT_TRUE(rs::log::historyContains(reason));
        EXPECT_TRUE(rs::log::historyContains(aside.string()));
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(store->path(), dir.db());
        // "money" and "k0" are keys that callers wrote before damaging the file. Finding neither
        // shows that nothing was carried over into the new store.
        EXPECT_FALSE(store->peek("money").has_value());
        EXPECT_FALSE(store->peek("k0").has_value());
        store->setInt("after", 9);
        EXPECT_TRUE(store->flush());
    }
    rs::log::clearHistory();
    // The second open proves that the replacement is a sound database: it keeps its value and is
    // not moved aside in turn.
    auto reopened = KeyStore::open(dir.path());
    EXPECT_EQ(reopened->getInt("after"), 9);
    EXPECT_FALSE(rs::log::historyContains("moved it aside"));
}

TEST(KeyStoreTest, AFileOfGarbageIsMovedAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    std::string garbage;
    // The fixed seed yields the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(3);
    for (int i = 0; i < 10000; ++i) garbage += static_cast<char>(rng());
    writeBytes(dir.db(), garbage);
    expectSetAsideAndFresh(dir, 1, "is not a database");
    std::ifstream in(dir.path() / "save.db.corrupt-1", std::ios::binary);
    // The old file must be renamed untouched, so that whatever it holds can still be examined.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST(KeyStoreTest, ATruncatedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    for (const double keep : {0.5, 0.1}) {
        SCOPED_TRACE("kept fraction " + std::to_string(keep));
        TempDir dir;
        {
            auto store = KeyStore::open(dir.path());
            store->setInt("money", 1);
            // 3,000 texts of 100 characters make about 300,000 bytes, so either cut removes many
            // pages yet keeps the header at the start. The file still looks like a database,
            // unlike the garbage above.
            for (int i = 0; i < 3000; ++i) store->setText("k" + std::to_string(i), std::string(100, 'a' + i % 26));
        }
        // A leftover write-ahead log could supply the pages that the cut removes, and the test
        // would then prove nothing.
        ASSERT_FALSE(fs::exists(dir.path() / "save.db-wal"));  // all of it is in save.db
        const auto size = fs::file_size(dir.db());
        fs::resize_file(dir.db(), static_cast<std::uintmax_t>(static_cast<double>(size) * keep));
        expectSetAsideAndFresh(dir);
    }
}


TEST(KeyStoreTest, AnEmptyFileIsTakenAsANewStore) {
    TempDir dir;
    // SQLite treats a file of zero length as a new database, so this must not count as corruption.
    writeBytes(dir.db(), "");
    rs::log::clearHistory();
    auto store = KeyStore::open(dir.path());
    EXPECT_FALSE(rs::log::historyContains("moved it aside"));
    store->setInt("a", 1);
    EXPECT_TRUE(store->flush());
}

TEST(KeyStoreTest, ADatabaseWithAnotherSchemaIsMovedAside) {
    // The cases are a foreign table, the right table name with other columns, and the exact table
    // accompanied by another. The last shows that finding `entries` is not enough: the whole
    // schema has to match.
    const char* schemas[] = {
        "CREATE TABLE scores (name TEXT, points INTEGER)",
        "CREATE TABLE entries (key TEXT PRIMARY KEY, value)",
        // The right table beside one it does not know.
        ("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "CREATE TABLE extra (x)"),
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        TempDir dir;
        execSql(dir.db(), schema);
        expectSetAsideAndFresh(dir, 1, "has an unexpected schema");
    }
}

// A header naming a newer write format: SQLite reads such a file but refuses every write to it,
// so it would load and then never save again.
TEST(KeyStoreTest, ADatabaseSQLiteCanOnlyReadIsMovedAside) {
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        store->setInt("money", 1);
    }
    ASSERT_FALSE(fs::exists(dir.path() / "save.db-wal"));
    std::string bytes;
    {
        std::ifstream in(dir.db(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Byte 18 is about to be overwritten, so the file must be long enough to contain it.
    ASSERT_GT(bytes.size(), 19u);
    // The read version in the next byte is left alone, so SQLite still accepts the file for
    // reading.
    bytes[18] = '\xfe';  // the file format write version
    writeBytes(dir.db(), bytes);
    expectSetAsideAndFresh(dir, 1, "cannot be written");
}

TEST(KeyStoreTest, TheSetAsideNameIsTheFirstFreeOne) {
    TempDir dir;
    writeBytes(dir.path() / "save.db.corrupt-1", "an older corrupt save");
    // Number 2 has only a side file, yet it counts as taken: moving a save there could mix it with
    // another database's log. With 1 in use as well, the first free number is 3.
    writeBytes(dir.path() / "save.db.corrupt-2-wal", "a side file of another");
    writeBytes(dir.db(), "not a database, just text that is long enough to be read as a header......");
    expectSetAsideAndFresh(dir, 3, "is not a database");
    std::ifstream in(dir.path() / "save.db.corrupt-1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older corrupt save");
}

TEST(KeyStoreTest, TheSideFilesOfAnUnusableFileMoveAsideWithIt) {
    TempDir dir;
    fs::create_directory(dir.db());  // SQLite cannot open it, so it never touches the side files
    writeBytes(dir.path() / "save.db-wal", "stale wal");
    writeBytes(dir.path() / "save.db-shm", "stale shm");
    expectSetAsideAndFresh(dir, 1, "cannot be opened");
    EXPECT_TRUE(fs::is_directory(dir.path() / "save.db.corrupt-1"));
    // The suffix goes after the number, so save.db-wal becomes save.db.corrupt-1-wal. That is the
    // name SQLite looks for beside save.db.corrupt-1, so the set stays together.
    std::ifstream wal(dir.path() / "save.db.corrupt-1-wal", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(wal), {}), "stale wal");
    std::ifstream shm(dir.path() / "save.db.corrupt-1-shm", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shm), {}), "stale shm");
}

TEST(KeyStoreTest, UnreadableEntriesAreSkippedAndTheRestIsLoaded) {
    TempDir dir;
    {
        auto store = KeyStore::open(dir.path());
        store->setInt("good", 5);
    }
    // The rows fit the table but not the store's rules: an unknown type code, text under the int
    // code, a number above the int maximum of 2147483647, a REAL under the float code, and NULL
    // under the text code. The INSERTs name no columns, so they depend on the order key, type,
    // value.
    execSql(dir.db(),
            "INSERT INTO entries VALUES ('unknown type', 9, 1);"
            "INSERT INTO entries VALUES ('int as text', 1, 'five');"
            "INSERT INTO entries VALUES ('too big', 1, 5000000000);"
            "INSERT INTO entries VALUES ('float as real', 2, 1.5);"
            "INSERT INTO entries VALUES ('null text', 3, NULL);");
    rs::log::clearHistory();
    auto store = KeyStore::open(dir.path());
    EXPECT_EQ(store->getInt("good"), 5);
    EXPECT_FALSE(store->peek("unknown type").has_value());
    EXPECT_FALSE(store->peek("int as text").has_value());
    EXPECT_FALSE(store->peek("too big").has_value());
    EXPECT_FALSE(store->peek("float as real").has_value());
    EXPECT_FALSE(store->peek("null text").has_value());
    // Bad rows are counted and skipped one by one. They do not condemn the file, or the good entry
    // would be lost with them.
    EXPECT_TRUE(rs::log::historyContains("5 unreadable entries"));
    EXPECT_FALSE(rs::log::historyContains("moved it aside"));
}

TEST(KeyStoreTest, AStoreThatCannotUseItsDirectoryRunsInMemoryAndSaysSo) {
    TempDir dir;
    // A path that runs through a regular file cannot be created by any user. Removing permissions
    // would not stop a test run as root.
    writeBytes(dir.path() / "file", "a file where the directory should be");
    rs::log::clearHistory();
    auto store = KeyStore::open(dir.path() / "file" / "roadside");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(rs::log::historyContains("running in memory"));
    EXPECT_TRUE(store->path().empty());
    store->setInt("a", 3);
    EXPECT_EQ(store->getInt("a"), 3);
    // Storage was asked for and is not there, so flush reports that nothing was saved, although
    // the values remain usable in memory.
    EXPECT_FALSE(store->flush());
    store->autosave(0.0);
    // This call is past the interval with a value pending, so it attempts a save that cannot
    // succeed. It must simply return.
    store->autosave(100.0);
}

// --- the default directory ------------------------------------------------------------------

TEST(KeyStoreTest, TheDefaultDirectoryFollowsXdgDataHomeThenHomeThenTheWorkingDirectory) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        // HOME is set as well, to show that an absolute XDG_DATA_HOME takes precedence.
        ScopedEnv home("HOME", "/home/ali");
        EXPECT_EQ(rs::defaultSaveDirectory(), fs::path("/data/xdg/roadside"));
    }
    {
        // A variable that is set but empty counts as unset. Used as it stands, it would not give
        // an absolute directory.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "/home/ali");
        EXPECT_EQ(rs::defaultSaveDirectory(), fs::path("/home/ali/.local/share/roadside"));
    }
    {
        // A relative value is passed over too, since the save location would otherwise change with
        // the working directory.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", "/home/ali");
        EXPECT_EQ(rs::defaultSaveDirectory(), fs::path("/home/ali/.local/share/roadside"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // The last resort is used as it is, without the "roadside" component that the other two
        // cases append.
        EXPECT_EQ(rs::defaultSaveDirectory(), fs::path("./save"));
    }
}

}  // namespace
