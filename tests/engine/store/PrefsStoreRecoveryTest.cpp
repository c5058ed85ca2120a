/*
 * Puts PrefsStore in front of saves that are damaged, unusable or locked, and checks that it tells
 * them apart. Damaged contents are moved to a save.db.corrupt- name and Open succeeds with an
 * empty store. An unusable folder or a lock makes Open return false, moves nothing and leaves the
 * store working as it was before the call. CorruptCopies shows which way was taken, and LogCapture
 * counts the error lines each way produces.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/engine/store/StoreTestSupport.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PrefsStore;
using Engine::Runtime;
using StoreTest::RawDb;
using StoreTest::ReadBytes;
using StoreTest::TempFolder;
using StoreTest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Whole seconds, the unit of the stamp in a moved file's name, so the two can be compared.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Lists the saves that were moved aside. A "-wal" companion is left out so that one damaged save
// counts once, but a "-shm" would be counted, so a size of 1 also shows that the index was not
// kept. The order of directory_iterator is unspecified; sort before comparing several copies.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("save.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
            out.push_back(entry.path());
        }
    }
    return out;
}

// Leaves a sound save.db with the given number of rows, each value 200 characters long. The
// Runtime ends with the function, so the caller can then damage the file with no store open on it.
// A failed ASSERT returns from this helper only, not from the test that called it.
void MakeStoreFile(const fs::path& folder, int rows) {
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(folder));
    for (int i = 0; i < rows; ++i) {
        store.SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

} // namespace

TEST(PrefsStoreRecovery, GarbageFileIsMovedAsideAndAFreshStoreWorks) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "were damaged");
    TempFolder tmp;
    const fs::path db = tmp.Path() / "save.db";
    const std::string garbage = "this is not a database, just some bytes \x01\x02\x03 repeated repeated";
    WriteBytes(db, garbage);
    // SQLite finds a journal by the database's name, so a stale one left behind would end up
    // beside the fresh save.db.
    WriteBytes(tmp.Path() / "save.db-wal", "stale journal");
    WriteBytes(tmp.Path() / "save.db-shm", "stale index");
    const std::int64_t before = Now();
    {
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        LogCapture log;
        ASSERT_TRUE(store.Open(tmp.Path()));
        // Taken right after Open, so the stamp must lie between before and after.
        const std::int64_t after = Now();

        std::vector<fs::path> copies = CorruptCopies(tmp.Path());
        ASSERT_EQ(copies.size(), 1u);
        const std::string name = copies[0].filename().string();
        // stoll reads the digits that follow the prefix and stops at the first other character; it
        // throws if there are none.
        const std::int64_t stamp = std::stoll(name.substr(std::string("save.db.corrupt-").size()));
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, after);
        EXPECT_EQ(ReadBytes(copies[0]), garbage);
        EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), "stale journal");
        // The fresh store may create its own index under this name, so the contents are checked,
        // not the file's absence.
        EXPECT_NE(ReadBytes(tmp.Path() / "save.db-shm"), "stale index");

        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(copies[0].string()), std::string::npos) << log.Lines()[0].text;

        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("Level"));
        ASSERT_TRUE(store.SetInt("Level", 2));
    }
    Runtime restarted;
    PrefsStore& store = restarted.Get<PrefsStore>();
    LogCapture log;
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), 2);
    // The replacement is an ordinary save: opening it again logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PrefsStoreRecovery, EveryKindOfDamagedFileIsMovedAsideWithOneErrorLine) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "were damaged");
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> damage;
    };
    const std::vector<Case> cases{
        {"sqlite header then junk",
         [](const fs::path& f) {
             // The explicit length 16 keeps the NUL that ends SQLite's header string; built from
             // the literal alone, the string would stop at 15 characters.
             WriteBytes(f / "save.db", std::string("SQLite format 3\0", 16) + std::string(4000, 'x'));
         }},
        {"prefs table of another layout",
         [](const fs::path& f) {
             RawDb raw(f / "save.db");
             raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)");
         }},
        {"prefs table with an extra column",
         [](const fs::path& f) {
             // The columns the store reads are here, yet one column too many already makes the
             // table a foreign one.
             RawDb raw(f / "save.db");
             raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra)");
         }},
        {"overwritten page",
         [](const fs::path& f) {
             MakeStoreFile(f, 120);
             std::fstream file(f / "save.db", std::ios::binary | std::ios::in | std::ios::out);
             // With SQLite's default 4096-byte pages this is byte 4104, just inside the second
             // page, so the file header and schema on page one stay readable. The 120 rows hold
             // 24000 bytes of values, enough to spread over several pages. Opening with both in
             // and out keeps the existing bytes instead of truncating the file.
             file.seekp(4096 + 8);
             file << std::string(600, '\xff');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        c.damage(tmp.Path());
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        LogCapture log;
        ASSERT_TRUE(store.Open(tmp.Path()));
        std::vector<fs::path> copies = CorruptCopies(tmp.Path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        EXPECT_EQ(log.CountContaining(copies[0].string()), 1);
        EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
        // The overwritten-page case did hold key0: rows are not salvaged from a damaged file.
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_TRUE(store.SetInt("Level", 1));
        EXPECT_EQ(store.GetInt("Level", 0), 1);
    }
}

TEST(PrefsStoreRecovery, ASecondDamagedFileNeverOverwritesTheFirstCopy) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "were damaged");
    TempFolder tmp;
    // Both rounds can fall within the same second, so a time stamp alone could not keep the two
    // names apart.
    for (const char* bytes : {"first broken file", "second broken file"}) {
        WriteBytes(tmp.Path() / "save.db", std::string(bytes) + std::string(600, '#'));
        Runtime runtime;
        ASSERT_TRUE(runtime.Get<PrefsStore>().Open(tmp.Path()));
    }
    std::vector<std::string> contents;
    for (const fs::path& p : CorruptCopies(tmp.Path())) {
        // 18 characters cover "second broken file" exactly and "first broken file" plus one '#' of
        // the padding.
        contents.push_back(ReadBytes(p).substr(0, 18));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file#", "second broken file"}));
}

TEST(PrefsStoreRecovery, UnusableFolderKeepsTheStoreInUse) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "Cannot use the save");
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& tmp)> folder;
    };
    const std::vector<Case> cases{
        {"folder is a file",
         [](const fs::path& t) {
             // A folder cannot be created beneath a plain file.
             WriteBytes(t / "plain", "x");
             return t / "plain" / "dunewave";
         }},
        {"save.db is a folder",
         [](const fs::path& t) {
             // Here the folder is usable, but a directory already has the database's name. It must
             // not be taken for a damaged save and moved.
             fs::create_directories(t / "save.db");
             return t;
         }},
        {"no folder at all", [](const fs::path&) { return fs::path(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path folder = c.folder(tmp.Path());
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        store.SetInt("Level", 4);
        LogCapture log;
        EXPECT_FALSE(store.Open(folder));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        EXPECT_FALSE(store.IsPersistent());
        // A failed Open must not drop what was set in memory before it.
        EXPECT_EQ(store.GetInt("Level", 0), 4);
        EXPECT_TRUE(store.SetInt("Level", 5));
        EXPECT_EQ(store.GetInt("Level", 0), 5);
        EXPECT_TRUE(CorruptCopies(tmp.Path()).empty());
    }

    // Once persistent, a failed switch keeps the file that was in use.
    TempFolder good;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(good.Path()));
    store.SetInt("Level", 6);
    LogCapture log;
    EXPECT_FALSE(store.Open(fs::path()));
    EXPECT_EQ(store.FilePath(), good.Path() / "save.db");
    EXPECT_EQ(store.GetInt("Level", 0), 6);
    EXPECT_EQ(log.CountContaining(good.Path().string()), 1);
}

// A file another process holds locked is sound: moving it aside would lose
// the player's progress.
TEST(PrefsStoreRecovery, LockedFileIsNotMistakenForADamagedOne) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "database is locked");
    TempFolder tmp;
    const fs::path db = tmp.Path() / "save.db";
    RawDb other(db);
    // In the rollback journal an exclusive transaction shuts out readers as well, so Open cannot
    // even look at the contents. In write-ahead mode it could still read them.
    other.Exec("PRAGMA journal_mode=DELETE");
    other.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, "
               "type TEXT NOT NULL CHECK(type IN ('int','float','string')), value NOT NULL)");
    other.Exec("INSERT INTO prefs VALUES('Level', 'int', 30)");
    other.Exec("BEGIN EXCLUSIVE");

    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    EXPECT_FALSE(store.Open(tmp.Path()));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(CorruptCopies(tmp.Path()).empty());

    other.Exec("COMMIT");
    // The same store may try again after a refusal, and finds the row untouched.
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), 30);
}

TEST(PrefsStoreRecovery, AWriteThatCannotBeCommittedReportsFailureAndKeepsTheOldValue) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "database is locked");
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    ASSERT_TRUE(store.SetInt("Currency0", 100));

    RawDb other(store.FilePath());
    other.Exec("BEGIN IMMEDIATE"); // holds the write lock
    LogCapture log;
    EXPECT_FALSE(store.SetInt("Currency0", 250));
    // AddInt reports the failure through the written field of its result, not as a plain bool.
    EXPECT_FALSE(store.AddInt("Currency0", 5, 0, 1000).written);
    // Failed writes are logged one by one, even for the same key, unlike the read warnings that
    // come once per key.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
    EXPECT_EQ(log.CountContaining("\"Currency0\""), 2);
    EXPECT_EQ(store.FailedWrites(), 2); // what a headless run turns into its exit code
    other.Exec("ROLLBACK");

    // The refused 250 must not show up in reads either, or the game would run on a value that was
    // not saved.
    EXPECT_EQ(store.GetInt("Currency0", 0), 100);
    EXPECT_TRUE(store.SetInt("Currency0", 250));
    EXPECT_EQ(store.GetInt("Currency0", 0), 250);
}

// A save that reads well but refuses writes (another program holds the write
// lock; a read-only file) must not be reported as open: every set of the run
// would then fail after the game was told all was well.
TEST(PrefsStoreRecovery, AFileThatOpensButCannotBeWrittenIsRefusedAtOpen) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "write check: database is locked");
    TempFolder tmp;
    {
        Runtime first;
        PrefsStore& store = first.Get<PrefsStore>();
        ASSERT_TRUE(store.Open(tmp.Path()));
        ASSERT_TRUE(store.SetInt("Level", 12));
    }
    RawDb other(tmp.Path() / "save.db");
    other.Exec("BEGIN IMMEDIATE"); // in the write-ahead journal readers still get through

    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    // Reading alone would succeed here, so Open has to try for the write lock to notice.
    EXPECT_FALSE(store.Open(tmp.Path()));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining((tmp.Path() / "save.db").string()), 1);
    EXPECT_EQ(log.CountContaining("stay in memory"), 1);
    // A lock says nothing about the contents, so the file stays where it is.
    EXPECT_TRUE(CorruptCopies(tmp.Path()).empty());

    other.Exec("ROLLBACK");
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), 12);
}
