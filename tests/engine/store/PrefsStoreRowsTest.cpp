/*
 * Checks that a bad row costs only its own key: its getter returns the caller's default and warns
 * once, while the other rows still read normally. Rows the store would not write are planted
 * through RawDb after the Runtime that made the file has ended, and a new Runtime then opens the
 * save. Open accepts such a file without a word, since a row is judged when it is read. A later
 * set of the same key replaces the bad row.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "tests/engine/store/StoreTestSupport.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PrefsStore;
using Engine::Runtime;
using StoreTest::RawDb;
using StoreTest::TempFolder;

namespace {

// One planted row. sqlValue goes into the statement as it stands, so its own quotes decide what
// SQLite stores: 5 is an integer, 'abc' is text and x'00ff' is a blob.
struct HandRow {
    const char* key;
    const char* type;
    const char* sqlValue; // SQL literal, as someone editing the file would type it
};

// Rows the store never writes, each of which must read as the default.
const std::vector<HandRow> kBadRows{
    {"Level", "int", "'abc'"},      {"Wide", "int", "4294967296"}, {"Half", "int", "1.5"},
    {"Spaced", "int", "' 7'"},      {"Blob", "string", "x'00ff'"}, {"Number", "string", "5"},
    {"Word", "float", "'fast'"},    {"Huge", "float", "1e300"},    {"NotANumber", "float", "'nan'"},
    {"it's \"odd\"", "int", "'x'"},
};

// Opening through the store first gives the file the real table, and closing that scope ends the
// store before the raw edits begin. A failed ASSERT leaves only this helper, so the calling test
// would go on.
void FillByHand(const std::filesystem::path& folder) {
    {
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        ASSERT_TRUE(store.Open(folder));
        store.SetInt("Currency0", 500);
    }
    RawDb raw(folder / "save.db");
    for (const HandRow& r : kBadRows) {
        std::string key = r.key;
        // Doubles each single quote for the SQL literal. In it's the quote is at 2; after the
        // insert the pair fills 2 and 3, and the search goes on from 4. A smaller step would find
        // the same quote again without end.
        for (std::size_t at = 0; (at = key.find('\'', at)) != std::string::npos; at += 2) {
            key.insert(at, "'");
        }
        raw.Exec("INSERT INTO prefs VALUES('" + key + "', '" + r.type + "', " + r.sqlValue + ")");
    }
    // Hand-typed but meaning what they say.
    raw.Exec("INSERT INTO prefs VALUES('TypedLevel', 'int', '42')");
    // The value column has no declared type, so SQLite keeps text '42' and integer 55 as typed.
    // The store still accepts both, because each converts exactly to the type its row names.
    raw.Exec("INSERT INTO prefs VALUES('TypedPercent', 'float', 55)");
}

// Builds the key as the log prints it, in double quotes with inner ones escaped by a backslash.
// The outer quotes keep a key from matching inside a longer one.
std::string Quoted(const std::string& key) {
    std::string out = "\"";
    for (char ch : key) {
        if (ch == '"') {
            out += '\\';
        }
        out += ch;
    }
    return out + "\"";
}

// Returns 1 when the getter for the row's own type gave back the default. The defaults -3 and
// "dflt" match none of the planted values, so a row that was read after all gives 0.
int ReadAsItsType(const PrefsStore& store, const HandRow& r) {
    std::string type = r.type;
    if (type == "int") {
        return store.GetInt(r.key, -3) == -3 ? 1 : 0;
    }
    if (type == "float") {
        return store.GetFloat(r.key, -3.0f) == -3.0f ? 1 : 0;
    }
    return store.GetString(r.key, "dflt") == "dflt" ? 1 : 0;
}

} // namespace

TEST(PrefsStoreRows, DamagedRowsReadAsDefaultWithOneWarningPerKey) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "using the default");
    TempFolder tmp;
    FillByHand(tmp.Path());
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    ASSERT_TRUE(store.Open(tmp.Path()));

    // The second pass must add no warnings, as each key warns once however often it is read.
    for (int pass = 0; pass < 2; ++pass) {
        // Wide is 2^32, which would become 0 if cut to 32 bits, and Huge is far above the largest
        // float, about 3.4e38. Both must give the default, not a wrapped or infinite value.
        for (const HandRow& r : kBadRows) {
            EXPECT_EQ(ReadAsItsType(store, r), 1) << r.key;
            // A damaged row still counts as present; only its value is unusable.
            EXPECT_TRUE(store.HasKey(r.key)) << r.key;
        }
    }
    for (const HandRow& r : kBadRows) {
        EXPECT_EQ(log.CountContaining(Quoted(r.key)), 1) << r.key;
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), static_cast<int>(kBadRows.size()));
    // Ten bad rows give ten lines in total, so neither Open nor the good rows logged anything.
    EXPECT_EQ(log.Lines().size(), kBadRows.size());

    EXPECT_EQ(store.GetInt("Currency0", 0), 500);
    EXPECT_EQ(store.GetInt("TypedLevel", 0), 42);
    EXPECT_EQ(store.GetFloat("TypedPercent", 0.0f), 55.0f);
}

TEST(PrefsStoreRows, RewritingADamagedKeyRepairsIt) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "using the default");
    TempFolder tmp;
    FillByHand(tmp.Path());
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    ASSERT_TRUE(store.Open(tmp.Path()));
    LogCapture log;
    EXPECT_EQ(store.GetInt("Level", 0), 0);
    ASSERT_TRUE(store.SetInt("Level", 3));
    EXPECT_EQ(store.GetInt("Level", 0), 3);
    // The one warning comes from the read before the set.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

// A table made by hand with the right columns but without the type check is
// kept; a row of a type the store does not know is just a damaged row.
TEST(PrefsStoreRows, UnknownTypeInAHandMadeTableReadsAsDefault) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "has an unknown type");
    TempFolder tmp;
    {
        RawDb raw(tmp.Path() / "save.db");
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)");
        raw.Exec("INSERT INTO prefs VALUES('Flag', 'bool', 1), ('Level', 'int', 3)");
    }
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_EQ(store.GetInt("Flag", 7), 7);
    EXPECT_EQ(store.GetInt("Level", 0), 3);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Flag\" has an unknown type \"bool\"; using the default"),
              1);
}

// Rows that break the table's own rules (a type outside the check, a NULL
// value), as another SQLite tool can leave them, are damaged keys, not a
// damaged save: moving the file aside would reset coins and settings with them.
TEST(PrefsStoreRows, RowsThatBreakTheTableRulesResetOnlyTheirOwnKeys) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "; using the default");
    TempFolder tmp;
    {
        Runtime runtime;
        PrefsStore& store = runtime.Get<PrefsStore>();
        ASSERT_TRUE(store.Open(tmp.Path()));
        store.SetInt("Currency0", 500);
        store.SetInt("MusicState", 0);
        store.SetInt("CameraMode", 1);
    }
    {
        RawDb raw(tmp.Path() / "save.db");
        // Lets this connection write a type that the table's CHECK would reject.
        raw.Exec("PRAGMA ignore_check_constraints=ON");
        raw.Exec("UPDATE prefs SET type = 'bool' WHERE key = 'CameraMode'");
        // A NULL value gets past NOT NULL only with the schema edited underneath.
        const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
                                  "type TEXT NOT NULL CHECK(type IN (''int'',''float'',''string'')), value";
        raw.Exec("PRAGMA writable_schema=ON");
        // The table text stops after "value", so this ")" drops NOT NULL and the later " NOT
        // NULL)" restores it. Its single quotes are doubled because it sits inside an SQL string.
        raw.Exec("UPDATE sqlite_schema SET sql = '" + table + ")' WHERE name = 'prefs'");
        // RESET also reloads the schema, so the next insert follows the edited text.
        raw.Exec("PRAGMA writable_schema=RESET");
        raw.Exec("INSERT INTO prefs VALUES('Level', 'int', NULL)");
        raw.Exec("PRAGMA writable_schema=ON");
        raw.Exec("UPDATE sqlite_schema SET sql = '" + table + " NOT NULL)' WHERE name = 'prefs'");
        raw.Exec("PRAGMA writable_schema=RESET");
        // Proves the bad rows were really planted; without them the checks below would show
        // nothing.
        ASSERT_NE(raw.Text("PRAGMA integrity_check"), "ok"); // what used to set the whole save aside
    }
    Runtime runtime;
    PrefsStore& store = runtime.Get<PrefsStore>();
    LogCapture log;
    ASSERT_TRUE(store.Open(tmp.Path()));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.GetInt("Currency0", 0), 500);
    EXPECT_EQ(store.GetInt("MusicState", 1), 0);
    // Only the type was changed and the value is still 1, so 0 can only be the default.
    EXPECT_EQ(store.GetInt("CameraMode", 0), 0);
    EXPECT_EQ(store.GetInt("Level", 7), 7);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"CameraMode\" has an unknown type \"bool\"; using the default"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Saved setting \"Level\" holds a value that is not a valid int; using the default"),
              1);
    // Writing a key again repairs it.
    ASSERT_TRUE(store.SetInt("CameraMode", 2));
    ASSERT_TRUE(store.SetInt("Level", 3));
    EXPECT_EQ(store.GetInt("CameraMode", 0), 2);
    EXPECT_EQ(store.GetInt("Level", 0), 3);
}
