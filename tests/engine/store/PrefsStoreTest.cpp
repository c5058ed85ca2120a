/*
 * Checks the basic promises of PrefsStore, mostly on the in-memory store a Runtime starts with:
 * exact round trips, typed reads, deletes and refused values. One test opens a file so that RawDb
 * can inspect the stored rows. A value is kept with its type, and a read that finds no key or
 * another type returns the caller's default. LogCapture objects are made just before the reads or
 * writes whose messages are counted.
 */
#include "engine/store/PrefsStore.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "tests/engine/store/StoreTestSupport.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PrefsStore;
using Engine::Runtime;
using StoreTest::RawDb;
using StoreTest::TempFolder;

TEST(PrefsStore, EachRuntimeStartsWithAnEmptyStoreInMemory) {
    {
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.FilePath().empty());
        ASSERT_TRUE(store.SetInt("Level", 4));
        // Within one Runtime, Get hands out the same store each time.
        EXPECT_EQ(&runtime.Get<PrefsStore>(), &store);
        EXPECT_EQ(runtime.Get<PrefsStore>().GetInt("Level", 0), 4);
    }
    Runtime next;
    PrefsStore& store = next.Get<PrefsStore>();
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_EQ(store.GetFloat("Level", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("Level", "none"), "none");
}

TEST(PrefsStore, ValuesRoundTripExactly) {
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    const std::vector<std::int32_t> ints{0, -1, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t v : ints) {
        ASSERT_TRUE(store.SetInt("i", v));
        // The default 7 is not among the values, so a value that failed to be stored cannot pass.
        EXPECT_EQ(store.GetInt("i", 7), v);
    }
    const std::vector<float> floats{0.1f,
                                    -0.0f,
                                    55.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        ASSERT_TRUE(store.SetFloat("f", v));
        // Bits are compared because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f", 7.0f)), std::bit_cast<std::uint32_t>(v))
            << v;
    }
    // The explicit length 10 keeps the characters after the NUL, which would otherwise end the
    // string at "nul". The empty string must come back as itself and not as the default.
    const std::vector<std::string> strings{"", "{\"levels\":[0,1,2]}", std::string("nul\0inside", 10),
                                           "\xc3\xa9t\xc3\xa9 \xf0\x9f\x8f\x90"};
    for (const std::string& v : strings) {
        ASSERT_TRUE(store.SetString("s", v));
        EXPECT_EQ(store.GetString("s", "default"), v);
    }
}

// A value of another type than the reader expects is as unusable as a damaged
// one: the caller's default, and one warning per key that says which key and why.
TEST(PrefsStore, ReadingAsAnotherTypeGivesTheCallersDefaultWithOneWarningPerKey) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "; using the default");
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    store.SetInt("Currency0", 120);
    store.SetFloat("Speed", 1.5f);
    store.SetString("LevelList", "{\"levels\":[]}");
    LogCapture log;

    for (int pass = 0; pass < 2; ++pass) {
        // The first mismatch for a key decides its warning. Currency0 is read as float before
        // string, so the text expected below says "not float"; swapping these two reads would
        // change it. Ten mismatched reads over the two passes leave three lines, one per key.
        EXPECT_EQ(store.GetFloat("Currency0", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("Currency0", "d"), "d");
        EXPECT_EQ(store.GetInt("Speed", -1), -1);
        EXPECT_FALSE(store.FindString("Speed").has_value());
        EXPECT_EQ(store.GetInt("LevelList", -1), -1);
    }
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Currency0\" is stored as int, not float; using the default"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Speed\" is stored as float, not int; using the default"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"LevelList\" is stored as string, not int; using the default"),
              1);

    // A set of another type replaces the value and its type.
    store.SetString("Currency0", "120");
    EXPECT_EQ(store.GetString("Currency0", "d"), "120");
    // The Find methods return nullopt where the getters return a default. The failed reads have
    // left the float itself intact.
    EXPECT_EQ(store.FindInt("Speed"), std::nullopt);
    EXPECT_EQ(store.FindFloat("Speed"), 1.5f);
}

TEST(PrefsStore, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmptiesTheStore) {
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    store.SetInt("Level", 3);
    store.SetString("LevelList", "[]");
    store.SetFloat("Vol", 0.5f);

    EXPECT_TRUE(store.DeleteKey("Level"));
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 0), 0);
    // LevelList begins with the deleted key, so this fails if keys are matched by prefix.
    EXPECT_TRUE(store.HasKey("LevelList"));
    EXPECT_EQ(store.GetFloat("Vol", 0.0f), 0.5f);
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("NeverWritten"));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("LevelList"));
    EXPECT_FALSE(store.HasKey("Vol"));
    // DeleteAll removes the rows but leaves the store ready for writes.
    EXPECT_TRUE(store.SetInt("Level", 1));
    EXPECT_EQ(store.GetInt("Level", 0), 1);
}

TEST(PrefsStore, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    TempFolder tmp;
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    const std::vector<std::string> keys{
        "x'); DROP TABLE prefs; --", "\"quoted\" and 'single'", "?1", "%", "a\nb", ""};
    // Each value contains its own key, so a value stored under the wrong key would be noticed.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(store.SetString(keys[i], keys[i] + "'; DELETE FROM prefs; --"));
    }
    ASSERT_TRUE(store.SetInt("Level", 9));
    ASSERT_TRUE(store.DeleteKey("%")); // must not act as a pattern

    // Taken as a LIKE pattern, "%" would have deleted every key. The empty string is an ordinary
    // key and must survive too.
    for (const std::string& k : keys) {
        EXPECT_EQ(store.HasKey(k), k != "%") << k;
    }
    EXPECT_EQ(store.GetString(keys[0], ""), keys[0] + "'; DELETE FROM prefs; --");
    EXPECT_EQ(store.GetInt("Level", 0), 9);

    RawDb raw(store.FilePath());
    // Six keys less the deleted "%" plus Level makes six again, which equals keys.size().
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(keys.size()));
    // The doubled quote is SQL's escape; the key itself has one.
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'x''); DROP TABLE prefs; --'"),
              "x'); DROP TABLE prefs; --'; DELETE FROM prefs; --");
}

TEST(PrefsStore, NanIsRefusedAndTheLastGoodValueStays) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "the value is not a number");
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    ASSERT_TRUE(store.SetFloat("PlayerPartnerDunkPassPercent", 55.0f));
    // SQLite turns a NaN into NULL, which the value column does not allow. The store refuses it
    // with an error that names the key, and the earlier 55 stays readable.
    EXPECT_FALSE(store.SetFloat("PlayerPartnerDunkPassPercent", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(store.GetFloat("PlayerPartnerDunkPassPercent", 0.0f), 55.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining("\"PlayerPartnerDunkPassPercent\""), 1);
}
