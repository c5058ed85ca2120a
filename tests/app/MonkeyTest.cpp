// The short monkey run: twenty simulated minutes of random touches, drags,
// keys, pauses and focus losses from the main menu on, headless, through the
// input queue (--monkey). The game checks its coins every frame; here the save
// is read back whole afterwards. The two-hour run is scripts/monkey.sh, the
// window's scripts/monkey-window.sh.

#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The number after "\"field\":" in a JSON line; -1 when it is not there.
long Field(const std::string& json, const std::string& field) {
    const std::size_t at = json.find("\"" + field + "\":");
    return at == std::string::npos ? -1 : std::stol(json.substr(at + field.size() + 3));
}

std::string Query(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value = "<no row>";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(statement);
    return value;
}

TEST(Monkey, RandomInputOnEveryScreenLeavesTheGameAndTheSaveWhole) {
    const fs::path folder = fs::temp_directory_path() / ("dunewave-monkey-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const AppTest::GameRun run =
        AppTest::RunGame("--headless --monkey 1200 --seed 5 --data-dir '" + folder.string() + "'", "", true);
    ASSERT_EQ(run.code, 0) << run.output << run.errors;
    EXPECT_EQ(run.output.rfind("{\"monkey\":true,", 0), 0u) << run.output;
    EXPECT_GT(Field(run.output, "taps"), 0) << run.output;
    EXPECT_GT(Field(run.output, "drags"), 0) << run.output;
    EXPECT_GT(Field(run.output, "pauses"), 0) << run.output;
    EXPECT_GT(Field(run.output, "focus_losses"), 0) << run.output;
    // The menu's tabs, PLAY, and the pause panel's buttons at least.
    EXPECT_GE(Field(run.output, "buttons"), 6) << run.errors;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((folder / "save.db").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
    const std::string coins =
        Query(db, "SELECT COALESCE((SELECT value FROM prefs WHERE key = 'Currency0'), 0)");
    EXPECT_EQ(coins, std::to_string(Field(run.output, "coins")));
    EXPECT_GE(std::stol(coins), 0);
    EXPECT_EQ(Query(db, "SELECT COALESCE((SELECT value FROM prefs WHERE key = 'Level'), 0)"),
              std::to_string(Field(run.output, "level")));
    sqlite3_close(db);
    fs::remove_all(folder);
}

} // namespace
