// The game run as a user would, on data that cannot be used and on a save that
// cannot be written or holds garbage: it refuses plainly (exit 1, one line
// that says why) or starts and plays, never half-starts.

#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using AppTest::GameRun;
using AppTest::RunGame;

struct Scratch {
    fs::path path = fs::temp_directory_path() / ("dunewave-bad-data-" + std::to_string(::getpid()));
    Scratch() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Scratch() { fs::remove_all(path); }
    // A copy of the shipped assets to break.
    fs::path Assets() {
        const fs::path copy = path / "assets";
        fs::remove_all(copy);
        fs::copy(DUNEWAVE_ASSETS, copy, fs::copy_options::recursive);
        return copy;
    }
};

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++n;
    }
    return n;
}

void Sql(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

} // namespace

TEST(BadData, TheAssetRootIsReportedAtStartUp) {
    Scratch scratch;
    const GameRun run = RunGame("--headless --frames 1 --data-dir '" + scratch.path.string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Count(run.output, "[info] Assets from " +
                                    fs::path(DUNEWAVE_ASSETS).lexically_normal().string() +
                                    " (beside the executable)"),
              1)
        << run.output;
}

// Each used to lead into a match that never started (or, for the huge number,
// end the game with an uncaught exception); a missing file was silently taken
// with all the others from the source tree.
TEST(BadData, DataThatCannotBeUsedStopsEveryKindOfRunBeforeItStarts) {
    struct Case {
        const char* file; // in the assets folder
        const char* text; // nullptr: the file is removed
        const char* error;
    };
    const Case cases[] = {
        {"match/CharacterMoveData.json", "{ \"ServicesGoSpeed\": 1e400 }",
         "[error] CharacterMoveData.json: ServicesGoSpeed: "},
        {"match/PlayerMoveData.json", nullptr, "[error] PlayerMoveData.json: (file): cannot be read from "},
        {"match/ServiceInfos.json", "{ \"Services\": [] }", "[error] ServiceInfos.json: Services: "},
        {"match/AthleteAnimator.json", "{", "[error] AthleteAnimator.json: "},
        {"league/LeagueData.json", "{ \"SetGoalCount\": 15 }",
         "[error] LeagueData.json: NextLeagueOrder: missing"},
        {"league/NameChain.json", nullptr, "[error] NameChain.json: (file): cannot be read from "},
    };
    const char* const runs[] = {"--headless --level --frames 300", "--headless --autoplay --level",
                                "--level --frames 300"}; // the window game: no display here, and none needed
    Scratch scratch;
    for (const Case& c : cases) {
        const fs::path assets = scratch.Assets();
        if (c.text) {
            std::ofstream(assets / c.file) << c.text;
        } else {
            fs::remove(assets / c.file);
        }
        for (const char* mode : runs) {
            SCOPED_TRACE(std::string(c.file) + " with " + mode);
            const GameRun run = RunGame(std::string(mode) + " --assets '" + assets.string() +
                                            "' --data-dir '" + (scratch.path / "save").string() + "'",
                                        "dummy");
            EXPECT_EQ(run.code, 1) << run.output;
            EXPECT_EQ(Count(run.output, c.error), 1) << run.output;
            EXPECT_EQ(Count(run.output, "dunewave: the game's data in " + assets.string() +
                                            " (given) cannot be used (see the error above); not starting"),
                      1)
                << run.output;
            EXPECT_EQ(Count(run.output, "LevelLoaded"), 0) << run.output;
            EXPECT_EQ(Count(run.output, "\"summary\""), 0) << run.output;
            EXPECT_EQ(Count(run.output, "window"), 0) << "refused before any window: " << run.output;
        }
    }
}

// Another program holding the save's write lock: the headless run used to
// play on and exit 0 with every write lost.
TEST(BadData, AHeadlessRunOnASaveThatCannotBeWrittenExitsNonZero) {
    Scratch scratch;
    const fs::path save = scratch.path / "save";
    ASSERT_EQ(RunGame("--headless --frames 1 --data-dir '" + save.string() + "'").code, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((save / "save.db").string().c_str(), &other), SQLITE_OK);
    Sql(other, "BEGIN IMMEDIATE");
    for (const char* mode : {"--headless --level --frames 60", "--headless --autoplay --level"}) {
        SCOPED_TRACE(mode);
        const GameRun run = RunGame(std::string(mode) + " --data-dir '" + save.string() + "'");
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_EQ(
            Count(run.output, "[error] Cannot open the saved settings at " + (save / "save.db").string()), 1)
            << run.output;
        EXPECT_EQ(Count(run.output, "\"summary\""), 0) << run.output;
    }
    Sql(other, "ROLLBACK");
    sqlite3_close(other);
}

// Garbage for every key the game reads: the game starts and plays a match,
// names each bad key once, and keeps what it does not read.
TEST(BadData, AGarbageSaveStartsAndPlaysAMatch) {
    Scratch scratch;
    const fs::path save = scratch.path / "save";
    ASSERT_EQ(RunGame("--headless --frames 1 --data-dir '" + save.string() + "'").code, 0);
    const std::vector<std::string> keys{"Level",
                                        "LevelList",
                                        "CameraMode",
                                        "TournamentLig",
                                        "TournamentLevel",
                                        "LeagueOrders",
                                        "Currency0",
                                        "SoundFxState",
                                        "MusicState",
                                        "VibrationState",
                                        "isFirstLevel",
                                        "PlayerPartnerDunkPassPercent",
                                        "PlayerPartnerDunkHeightDifficulty"};
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((save / "save.db").string().c_str(), &db), SQLITE_OK);
        Sql(db, "DELETE FROM prefs");
        Sql(db, "PRAGMA ignore_check_constraints=ON");
        Sql(db, "INSERT INTO prefs VALUES ('Level', 'int', -7), ('LevelList', 'string', x'07'), "
                "('CameraMode', 'float', 2.5), ('TournamentLig', 'int', -1), ('TournamentLevel', 'blob', 1), "
                "('LeagueOrders', 'int', 4), ('Currency0', 'int', 'rich'), ('SoundFxState', 'string', 'on'), "
                "('MusicState', 'int', 1e300), ('VibrationState', 'int', ''), ('isFirstLevel', 'float', 1), "
                "('PlayerPartnerDunkPassPercent', 'float', -40), "
                "('PlayerPartnerDunkHeightDifficulty', 'float', 'x'), ('NotTheGames', 'string', 'kept')");
        sqlite3_close(db);
    }
    const GameRun run =
        RunGame("--headless --autoplay --level --matches 1 --seed 3 --data-dir '" + save.string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Count(run.output, "\"summary\":true,\"matches\":1"), 1) << run.output;
    for (const std::string& key : keys) {
        EXPECT_EQ(Count(run.output, "[warning] Saved setting \"" + key + "\""), 1) << key << "\n"
                                                                                   << run.output;
    }
    EXPECT_EQ(Count(run.output, "[error]"), 0) << run.output;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((save / "save.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(
                  db,
                  "SELECT (SELECT value FROM prefs WHERE key = 'NotTheGames'), "
                  "(SELECT typeof(value) || ':' || (value >= 0) FROM prefs WHERE key = 'Currency0'), "
                  "(SELECT typeof(value) || ':' || (value >= 0) FROM prefs WHERE key = 'Level')",
                  -1, &read, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    auto text = [read](int column) {
        const unsigned char* value = sqlite3_column_text(read, column);
        return std::string(value ? reinterpret_cast<const char*>(value) : "<none>");
    };
    EXPECT_EQ(text(0), "kept");
    EXPECT_EQ(text(1), "integer:1");
    EXPECT_EQ(text(2), "integer:1");
    sqlite3_finalize(read);
    sqlite3_close(db);
}
