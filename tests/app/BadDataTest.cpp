// The game run as a user would, on data that cannot be used and on a save that
// cannot be written or holds garbage: it refuses plainly (exit 1, one line
// that says why) or starts and plays, never half-starts.

#include "tests/app/GameRun.hpp"

#include "game/frame/level/LevelList.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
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
                                        "PlayerPartnerDunkHeightDifficulty",
                                        "UpgradeSpeed",
                                        "UpgradeAccuracy"};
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
                "('PlayerPartnerDunkHeightDifficulty', 'float', 'x'), ('UpgradeSpeed', 'int', 9999), "
                "('UpgradeAccuracy', 'string', 'max'), ('NotTheGames', 'string', 'kept')");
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

namespace {

// One saved row, as SQL: the type column and the value's literal.
struct Row {
    const char* key;
    const char* type;
    const char* sql;
};

// A player's save with a sound value for every key the game reads, none of them
// its default, so a value put back to its default shows. The level list is the
// one the game writes for its level set and the league standings the one it makes
// (both read from a fresh save).
const Row kSoundSave[] = {
    {"Level", "int", "4"},
    {"CameraMode", "int", "3"},
    {"TournamentLig", "int", "2"},
    {"TournamentLevel", "int", "0"},
    {"GraphicsQuality", "string", "'low'"},
    {"AdsConsent", "int", "0"},
    {"Currency0", "int", "120"},
    {"SoundFxState", "int", "0"},
    {"MusicState", "int", "0"},
    {"VibrationState", "int", "0"},
    {"isFirstLevel", "int", "1"},
    {"PlayerPartnerDunkPassPercent", "float", "40.0"},
    {"PlayerPartnerDunkHeightDifficulty", "float", "0.5"},
    {"UpgradeSpeed", "int", "3"},
    {"UpgradePower", "int", "1"},
    {"UpgradeAccuracy", "int", "49"}, // the last level
    {"SelectedClothes", "int", "2"},
    {"OwnedClothes2", "int", "1"},
    {"SelectedClothesColor", "int", "3"},
    {"UnlockedClothesColour5", "int", "1"},
    {"NotTheGames", "string", "'kept'"},
};

struct BadValue {
    const char* type;
    const char* sql;
};

struct KeyCase {
    const char* key;
    // The row after the run, as "type|quote(value)"; empty: no row. "LevelList" is
    // rebuilt by the level flow instead, and checked as a playable list.
    std::string after;
    std::vector<BadValue> values;
};

// Names the instance in gtest's messages.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.key;
}

// Wrong types, text that is no number, numbers past 32 bits or a float's range,
// blobs, types outside the table's check, values out of what the game uses, and
// for the level list, text its reader cannot use.
const std::vector<KeyCase> kCases{
    {"Level",
     "int|0",
     {{"int", "-7"},
      {"string", "'12'"},
      {"int", "'12abc'"},
      {"int", "2147483648"},
      {"float", "3.0"},
      {"bool", "1"}}},
    {"LevelList",
     "",
     {{"string", "x'07'"},
      {"int", "3"},
      {"string", "'not json'"},
      {"string", "'{\"levels\":[]}'"},
      {"string", "'{\"levels\":[7000]}'"},
      {"string", "'{\"levels\":[-1]}'"},
      {"string", "'{\"levels\":[1e400]}'"},
      {"string", "'{\"levels\":\"x\"}'"}}},
    {"CameraMode",
     "int|0",
     {{"float", "2.5"}, {"int", "9"}, {"int", "-1"}, {"string", "'top'"}, {"int", "'3x'"}}},
    {"TournamentLig",
     "int|0",
     {{"int", "-1"}, {"string", "'gold'"}, {"int", "''"}, {"int", "1e300"}, {"blob", "2"}}},
    {"TournamentLevel", "int|0", {{"blob", "1"}, {"int", "-3"}, {"float", "1.0"}, {"int", "'abc'"}}},
    // Put back to 0 (no ladder in play), so the start draws a new ladder and sets it to 1 again.
    {"TournamentStart", "int|1", {{"int", "2"}, {"string", "'yes'"}, {"float", "1.0"}, {"int", "-1"}}},
    {"LeagueOrders", "", {{"int", "4"}, {"string", "x'00ff'"}, {"float", "1.5"}, {"string", "'not json'"}}},
    {"GraphicsQuality", "", {{"int", "1"}, {"string", "'ultra'"}, {"string", "x'ff'"}}},
    {"AdsConsent", "", {{"int", "7"}, {"int", "-1"}, {"int", "'yes'"}, {"string", "'1'"}}},
    {"Currency0",
     "int|0",
     {{"int", "'rich'"}, {"int", "-20"}, {"float", "10.5"}, {"int", "2147483648"}, {"string", "'120'"}}},
    {"SoundFxState", "int|1", {{"string", "'on'"}, {"int", "'on'"}, {"float", "1.0"}}},
    {"MusicState", "int|1", {{"int", "1e300"}, {"int", "''"}, {"bool", "1"}}},
    {"VibrationState", "int|1", {{"int", "''"}, {"bool", "0"}, {"string", "'1'"}}},
    {"isFirstLevel", "int|0", {{"float", "1"}, {"int", "99999999999"}, {"int", "'yes'"}}},
    {"PlayerPartnerDunkPassPercent",
     "float|55.0",
     {{"float", "-40"}, {"float", "1e30"}, {"int", "50"}, {"float", "'x'"}, {"float", "9e999"}}},
    // A chosen outfit past its list would dress the athlete in a model it does not have.
    {"SelectedClothes", "int|0", {{"int", "4"}, {"int", "-2"}, {"string", "'jersey'"}, {"float", "2.5"}}},
    {"SelectedHat", "int|-1", {{"int", "3"}, {"int", "'cap'"}}},
    {"SelectedClothesColor", "int|0", {{"int", "10"}, {"int", "-1"}}},
    {"UnlockedClothesColour5", "int|0", {{"int", "2"}, {"string", "'yes'"}}},
    {"PlayerPartnerDunkHeightDifficulty",
     "float|0.75",
     {{"float", "'x'"}, {"float", "'nan'"}, {"float", "2.0"}, {"float", "'inf'"}, {"string", "'0.5'"}}},
    // A level past the last one is never written by the game; one would run the player at any speed.
    {"UpgradeSpeed", "int|0", {{"int", "-1"}, {"int", "50"}, {"string", "'3'"}, {"float", "2.5"}}},
    {"UpgradePower", "int|0", {{"int", "2147483648"}, {"int", "'max'"}}},
    {"UpgradeAccuracy", "int|0", {{"blob", "1"}, {"int", "1000"}}},
};

std::map<std::string, std::string> Rows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type || '|' || quote(value) FROM prefs", -1, &read, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(read) == SQLITE_ROW) {
            rows[reinterpret_cast<const char*>(sqlite3_column_text(read, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
        }
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    return rows;
}

// The warning and error lines of a run's output.
std::vector<std::string> Complaints(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end;
        const std::string line = output.substr(start, end - start);
        if (line.rfind("[warning] ", 0) == 0 || line.rfind("[error] ", 0) == 0) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// `key` as a whole word: "Level" is not named by a line about "LevelList".
bool Names(const std::string& line, const std::string& key) {
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
        const std::size_t after = at + key.size();
        if (after == line.size() || !std::isalnum(static_cast<unsigned char>(line[after]))) {
            return true;
        }
    }
    return false;
}

int Wins(const std::string& output) {
    const std::string tag = "\"player_wins\":";
    const std::size_t at = output.find(tag);
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + tag.size());
}

// The text of a string row as Rows gives it ("string|'...'"), quotes undone.
std::string Text(const std::string& row) {
    const std::string head = "string|'";
    if (row.rfind(head, 0) != 0 || row.size() < head.size() + 1) {
        return "";
    }
    std::string text;
    for (std::size_t i = head.size(); i + 1 < row.size(); ++i) {
        text += row[i];
        if (row[i] == '\'') {
            ++i; // SQL doubles a quote inside text
        }
    }
    return text;
}

class BadSavedValue : public testing::TestWithParam<KeyCase> {};

} // namespace

// Each bad value alone, in an otherwise sound save: the game starts and plays a
// match, one line names the key, the key is back at its default, and every
// other key keeps its value. (The garbage save above has them all at once.)
TEST_P(BadSavedValue, IsNamedOnceAndPutBackWhileTheRestIsKept) {
    using Vond::Managers::Scene::LevelList;
    const KeyCase& c = GetParam();
    Scratch scratch;
    const fs::path save = scratch.path / "save";
    const fs::path file = save / "save.db";
    ASSERT_EQ(RunGame("--headless --level --frames 1 --data-dir '" + save.string() + "'").code, 0);
    // The list the level flow writes for a fresh save: sound for the level set.
    std::map<std::string, std::string> freshRows = Rows(file);
    const std::string freshList = Text(freshRows["LevelList"]);
    const std::string freshLeague = freshRows["LeagueOrders"]; // as an SQL literal, after the "string|"
    ASSERT_EQ(freshLeague.rfind("string|'", 0), 0u) << freshLeague.substr(0, 40);
    const std::optional<LevelList> fresh = LevelList::FromJson(freshList);
    ASSERT_TRUE(fresh) << freshList;
    const int levelCount = static_cast<int>(fresh->Levels.size());
    // What else a fresh save holds is the tournament ladder drawn at the start.
    std::set<std::string> ladderKeys;
    for (const auto& [key, value] : freshRows) {
        const bool sound = std::any_of(std::begin(kSoundSave), std::end(kSoundSave),
                                       [&key](const Row& row) { return key == row.key; });
        if (!sound && key != "LevelList" && key != "LeagueOrders") {
            ladderKeys.insert(key);
        }
    }
    ASSERT_TRUE(ladderKeys.count("TournamentStart")) << "no ladder in a fresh save";

    for (const BadValue& bad : c.values) {
        SCOPED_TRACE(std::string(c.key) + " = " + bad.type + " " + bad.sql);
        std::map<std::string, std::string> expected;
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
            Sql(db, "DELETE FROM prefs");
            for (const Row& row : kSoundSave) {
                Sql(db, std::string("INSERT INTO prefs VALUES ('") + row.key + "', '" + row.type + "', " +
                            row.sql + ")");
            }
            Sql(db, "INSERT INTO prefs VALUES ('LevelList', 'string', '" + freshList + "')");
            Sql(db, "INSERT INTO prefs VALUES ('LeagueOrders', 'string', " + freshLeague.substr(7) + ")");
            // The fresh save's tournament ladder, in play, so the start draws no new one.
            for (const std::string& ladderKey : ladderKeys) {
                const std::string& row = freshRows[ladderKey];
                const std::size_t bar = row.find('|');
                Sql(db, "INSERT OR REPLACE INTO prefs VALUES ('" + ladderKey + "', '" + row.substr(0, bar) +
                            "', " + row.substr(bar + 1) + ")");
            }
            sqlite3_close(db);
            expected = Rows(file);
            // Rows another tool can leave: outside the table's type check too.
            ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
            Sql(db, "PRAGMA ignore_check_constraints=ON");
            Sql(db, std::string("REPLACE INTO prefs VALUES ('") + c.key + "', '" + bad.type + "', " +
                        bad.sql + ")");
            sqlite3_close(db);
        }
        const std::string key = c.key;
        if (key == "LeagueOrders") {
            expected.erase(key); // a new league, checked below
        } else if (c.after.empty()) {
            expected.erase(c.key);
        } else {
            expected[c.key] = c.after;
        }

        const GameRun run =
            RunGame("--headless --autoplay --level --matches 1 --seed 3 --data-dir '" + save.string() + "'");
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(Count(run.output, "\"summary\":true,\"matches\":1,"), 1) << run.output;
        const std::vector<std::string> complaints = Complaints(run.output);
        ASSERT_EQ(complaints.size(), 1u) << run.output;
        EXPECT_TRUE(Names(complaints[0], c.key)) << complaints[0];

        // What the match itself writes: the level counter counts the win, and
        // the level list may move on with it.
        const int wins = Wins(run.output);
        ASSERT_GE(wins, 0) << run.output;
        expected["Level"] = "int|" + std::to_string(std::atoi(expected["Level"].c_str() + 4) + wins);
        std::map<std::string, std::string> rows = Rows(file);
        if (std::string(c.key) == "LevelList" || wins > 0) {
            const std::optional<LevelList> saved = LevelList::FromJson(Text(rows["LevelList"]));
            EXPECT_TRUE(saved && saved->IsPlayable(levelCount)) << rows["LevelList"];
            rows.erase("LevelList");
            expected.erase("LevelList");
        }
        if (wins > 0 || key == "TournamentStart") {
            // A win moves the ladder on (the tier too, past the final), and a ladder not in play is
            // drawn anew: the ladder's own tests follow that.
            for (const char* moved : {"TournamentLevel", "TournamentLig"}) {
                rows.erase(moved);
                expected.erase(moved);
            }
            for (const std::string& ladderKey : ladderKeys) {
                if (ladderKey != "TournamentStart" || wins > 0) {
                    rows.erase(ladderKey);
                    expected.erase(ladderKey);
                }
            }
        }
        if (key == "LeagueOrders") {
            EXPECT_EQ(rows[key].rfind("string|'", 0), 0u)
                << "a new league is saved: " << rows[key].substr(0, 40);
            rows.erase(key);
        }
        EXPECT_EQ(rows, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKeyTheGameReads, BadSavedValue, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.key);
                         });
