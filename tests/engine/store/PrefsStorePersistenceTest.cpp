/*
 * Checks that an opened PrefsStore keeps its values in save.db, commits each write as it happens
 * and gives its files private modes. Ending an inner scope with its Runtime stands in for a
 * process exit; a second Runtime then opens the same folder. RawDb and ModeOf look at the file
 * without going through the store, so a value held only in the store's memory would not pass.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/engine/store/StoreTestSupport.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

using Engine::LogCapture;
using Engine::PrefsStore;
using Engine::Runtime;
using StoreTest::ModeOf;
using StoreTest::RawDb;
using StoreTest::TempFolder;
namespace fs = std::filesystem;

TEST(PrefsStore, ValuesSurviveAProcessRestart) {
    TempFolder tmp;
    {
        Runtime game;
        PrefsStore& store = game.Get<PrefsStore>();
        ASSERT_TRUE(store.Open(tmp.Path()));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.FilePath(), tmp.Path() / "save.db");
        store.SetInt("Level", 12);
        // Near the top of int32: a trip through a float would bring it back as 2147483008.
        store.SetInt("Currency0", 2147483000);
        store.SetFloat("PlayerPartnerDunkHeightDifficulty", 0.75f);
        store.SetString("LevelList", "{\"levels\":[3,1,2]}");
        store.SetInt("MusicState", 0);
        store.SetInt("Temp", 1);
        store.DeleteKey("Temp");
    }
    Runtime restarted;
    PrefsStore& store = restarted.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), 12);
    EXPECT_EQ(store.GetInt("Currency0", 0), 2147483000);
    EXPECT_EQ(store.GetFloat("PlayerPartnerDunkHeightDifficulty", 0.0f), 0.75f);
    EXPECT_EQ(store.GetString("LevelList", ""), "{\"levels\":[3,1,2]}");
    // The default differs from the stored 0, so a lost row cannot pass for a saved zero.
    EXPECT_EQ(store.GetInt("MusicState", 1), 0);
    EXPECT_FALSE(store.HasKey("Temp"));
}

// A process killed right after a set never runs any shutdown code: the value
// must already be committed, which another connection can see.
TEST(PrefsStore, EverySetIsCommittedAtOnce) {
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    RawDb other(tmp.Path() / "save.db");

    store.SetInt("Level", 5);
    EXPECT_EQ(other.Text("SELECT type || ':' || value FROM prefs WHERE key = 'Level'"), "int:5");
    store.SetString("Level", "five");
    // A set of another type must replace both columns of the one row, not just the value.
    EXPECT_EQ(other.Text("SELECT type || ':' || value FROM prefs WHERE key = 'Level'"), "string:five");
    store.DeleteKey("Level");
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
}

TEST(PrefsStore, FileHasTheAgreedSchemaAndWriteAheadJournal) {
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    RawDb raw(store.FilePath());
    // WAL mode is recorded in the database file, so a second connection reports it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    // sqlite_schema keeps the text of the creating statement, so even a change of spacing in the
    // store's SQL fails here.
    EXPECT_EQ(raw.Text("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
              "type TEXT NOT NULL CHECK(type IN ('int','float','string')), value NOT NULL)");
    EXPECT_EQ(raw.TryExec("INSERT INTO prefs VALUES('k', 'bool', 1)"), SQLITE_CONSTRAINT);
}

TEST(PrefsStore, CreatesAPrivateFolderChainAndFile) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "share" / "dunewave";
    // 0277 would cut a requested 0700 to 0500 and 0600 to 0400, so passing these modes at creation
    // is not enough.
    mode_t old = ::umask(0277); // the modes are exact whatever the umask
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    // Kept in a bool so the process-wide umask is restored before a failed ASSERT can leave the
    // test.
    bool opened = store.Open(folder);
    ::umask(old);
    ASSERT_TRUE(opened);
    store.SetInt("Level", 1);

    EXPECT_EQ(ModeOf(tmp.Path() / "share"), 0700);
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(folder / "save.db"), 0600);
    // Looked at while the store is open, since SQLite normally deletes the journal when the last
    // connection closes.
    ASSERT_TRUE(fs::exists(folder / "save.db-wal"));
    EXPECT_EQ(ModeOf(folder / "save.db-wal"), 0600);
}

TEST(PrefsStore, TightensAnExistingSaveFileAndLeavesExistingFoldersAlone) {
    TempFolder tmp;
    ASSERT_EQ(::chmod(tmp.Path().c_str(), 0755), 0);
    {
        Runtime first;
        ASSERT_TRUE(first.Get<PrefsStore>().Open(tmp.Path()));
        first.Get<PrefsStore>().SetInt("Level", 3);
    }
    ASSERT_EQ(::chmod((tmp.Path() / "save.db").c_str(), 0644), 0);

    Runtime second;
    PrefsStore& store = second.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(ModeOf(tmp.Path() / "save.db"), 0600);
    // Open did not create this folder, so its 0755 stays.
    EXPECT_EQ(ModeOf(tmp.Path()), 0755);
    EXPECT_EQ(store.GetInt("Level", 0), 3);
}

TEST(PrefsStore, OpeningSwitchesFromMemoryToTheFilesContents) {
    TempFolder tmp;
    {
        Runtime first;
        ASSERT_TRUE(first.Get<PrefsStore>().Open(tmp.Path()));
        first.Get<PrefsStore>().SetInt("Level", 8);
    }
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    store.SetInt("Scratch", 1);
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Level", 0), 8);
    // Values set in memory are not carried into the file.
    EXPECT_FALSE(store.HasKey("Scratch"));
}

TEST(PrefsStore, SaveIsSafeInMemoryAndOnDisk) {
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    store.SetInt("Level", 1);
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(store.Open(tmp.Path()));
    store.SetInt("Level", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("Level", 0), 2);
}
