// A save edited by hand, or by another tool, holding a bad value for every key
// the game reads: the hub starts, each bad value is named once and put back to
// its default, and nothing else in the save changes.

#include "../HubFixture.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/store/detail/Sqlite.hpp"
#include "game/frame/currency/CurrencyManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/league/model/LeagueStoreFormat.hpp"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PrefsStore;

namespace {

struct BadRow {
    const char* key;
    const char* type;     // as written in the row
    const char* sqlValue; // SQL literal
    const char* line;     // the one line that names it
};

// The store names rows it cannot read as the asked type; the check names values
// it can read but the game cannot use.
const std::vector<BadRow> kBadRows{
    {"Level", "int", "-5", "Saved setting \"Level\" holds -5, outside 0 to 2147483647; using the default 0"},
    {"LevelList", "int", "3", "Saved setting \"LevelList\" is stored as int, not string; using the default"},
    {"CameraMode", "int", "9", "Saved setting \"CameraMode\" holds 9, outside 0 to 5; using the default 0"},
    {"TournamentLig", "string", "'gold'",
     "Saved setting \"TournamentLig\" is stored as string, not int; using the default"},
    {"TournamentLevel", "int", "'abc'",
     "Saved setting \"TournamentLevel\" holds a value that is not a valid int; using the default"},
    {"LeagueOrders", "string", "x'00ff'",
     "Saved setting \"LeagueOrders\" holds a value that is not a valid string; using the default"},
    {"Currency0", "int", "-20",
     "Saved setting \"Currency0\" holds -20, outside 0 to 2147483647; using the default 0"},
    {"SoundFxState", "float", "1.0",
     "Saved setting \"SoundFxState\" is stored as float, not int; using the default"},
    {"MusicState", "int", "'on'",
     "Saved setting \"MusicState\" holds a value that is not a valid int; using the default"},
    {"VibrationState", "bool", "0",
     "Saved setting \"VibrationState\" has an unknown type \"bool\"; using the default"},
    {"isFirstLevel", "int", "99999999999",
     "Saved setting \"isFirstLevel\" holds a value that is not a valid int; using the default"},
    {"PlayerPartnerDunkPassPercent", "float", "1e30",
     "Saved setting \"PlayerPartnerDunkPassPercent\" holds 1e+30, outside 0 to 100; using the default 55"},
    {"PlayerPartnerDunkHeightDifficulty", "float", "'nan'",
     "Saved setting \"PlayerPartnerDunkHeightDifficulty\" holds a value that is not a valid float; using the "
     "default"},
};

struct SaveFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dunewave-saved-values-" + std::to_string(::getpid()));
    SaveFolder() { std::filesystem::remove_all(path); }
    ~SaveFolder() { std::filesystem::remove_all(path); }

    // Opens the store as the app does and writes `rows` behind its back.
    void Fill(const std::vector<std::string>& inserts) {
        {
            Engine::Runtime runtime;
            ASSERT_TRUE(runtime.Get<PrefsStore>().Open(path));
        }
        Engine::detail::SqliteConnection raw;
        ASSERT_EQ(raw.Open((path / PrefsStore::FileName).string()), 0);
        // Rows outside the table's type check, as another tool can leave them.
        ASSERT_EQ(raw.Exec("PRAGMA ignore_check_constraints=ON"), 0);
        for (const std::string& sql : inserts) {
            ASSERT_EQ(raw.Exec(sql.c_str()), 0) << sql << ": " << raw.ErrorText();
        }
    }
};

std::string Insert(const char* key, const char* type, const std::string& value) {
    return std::string("INSERT INTO prefs VALUES('") + key + "', '" + type + "', " + value + ")";
}

struct BootedSave : HubFixture {
    SaveFolder save;
    void BootOn() {
        ASSERT_TRUE(runtime.Get<PrefsStore>().Open(save.path));
        Boot();
    }
};

} // namespace

TEST_F(BootedSave, EveryBadValueIsNamedOnceAndPutBackToItsDefault) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "Saved setting \"");
    std::vector<std::string> inserts;
    for (const BadRow& r : kBadRows) {
        inserts.push_back(Insert(r.key, r.type, r.sqlValue));
    }
    // Keys the game does not read belong to someone else: left alone.
    inserts.push_back(Insert("SomeoneElses", "string", "'keep me'"));
    save.Fill(inserts);

    LogCapture log;
    BootOn();
    for (const BadRow& r : kBadRows) {
        EXPECT_EQ(log.Count(LogLevel::Warning, r.line), 1) << r.key;
    }
    EXPECT_EQ(log.Lines().size(), kBadRows.size());

    PrefsStore& store = runtime.Get<PrefsStore>();
    EXPECT_EQ(store.FindInt("Level"), 0);
    EXPECT_FALSE(store.HasKey("LevelList")); // rebuilt by the level flow at the next load
    // Removed before the league started, which then made and saved a new ladder.
    EXPECT_TRUE(Vond::LeagueSystem::LeagueStoreFormat::Read(store.GetString("LeagueOrders")));
    EXPECT_EQ(store.FindInt("CameraMode"), 0);
    EXPECT_EQ(store.FindInt("TournamentLig"), 0);
    EXPECT_EQ(store.FindInt("TournamentLevel"), 0);
    EXPECT_EQ(store.FindInt("Currency0"), 0);
    EXPECT_EQ(store.FindInt("SoundFxState"), 1);
    EXPECT_EQ(store.FindInt("MusicState"), 1);
    EXPECT_EQ(store.FindInt("VibrationState"), 1);
    EXPECT_EQ(store.FindInt("isFirstLevel"), 0);
    EXPECT_EQ(store.FindFloat("PlayerPartnerDunkPassPercent"), 55.0f);
    EXPECT_EQ(store.FindFloat("PlayerPartnerDunkHeightDifficulty"), 0.75f);
    EXPECT_EQ(store.GetString("SomeoneElses"), "keep me");
    EXPECT_EQ(Hub().GetCurrencyManager()->Currencies[0].CurrencyAmount, 0);
    EXPECT_TRUE(Hub().GetSettingsManager()->Music());
    EXPECT_TRUE(Hub().GetSettingsManager()->VibOn());
}

TEST_F(BootedSave, ARepairedSaveStartsQuietlyTheNextTime) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "Saved setting \"");
    std::vector<std::string> inserts;
    for (const BadRow& r : kBadRows) {
        inserts.push_back(Insert(r.key, r.type, r.sqlValue));
    }
    save.Fill(inserts);
    {
        Engine::Runtime first;
        ASSERT_TRUE(first.Get<PrefsStore>().Open(save.path));
        LogCapture log;
        Vond::Content::RegisterGameScenes(first.Scenes());
        first.Scenes().LoadSceneNow("ManagerScene");
        EXPECT_EQ(log.Lines().size(), kBadRows.size());
    }
    LogCapture log;
    BootOn();
    EXPECT_TRUE(log.Lines().empty());
}

// The check must not touch what is sound: edge values of each range survive.
TEST_F(BootedSave, SoundValuesAtTheEdgesOfTheirRangesAreKept) {
    std::vector<std::string> inserts{
        Insert("Level", "int", "2147483647"),
        Insert("LevelList", "string", "'{\"levels\":[0]}'"),
        Insert("CameraMode", "int", "5"),
        Insert("TournamentLig", "int", "40"),
        Insert("TournamentLevel", "int", "4"),
        Insert("Currency0", "int", "0"),
        Insert("SoundFxState", "int", "2"), // reads as off: only 1 is on
        Insert("MusicState", "int", "0"),
        Insert("PlayerPartnerDunkPassPercent", "float", "100.0"),
        Insert("PlayerPartnerDunkHeightDifficulty", "float", "0.0"),
        Insert("TournamentStart", "int", "1"),
    };
    // A ladder in play, so the start draws no new one (which would put its level back to 0).
    const char* countries[] = {"Brazil", "Germany",     "France", "Italy",       "Japan",
                               "Spain",  "Netherlands", "Canada", "Australia",   "Sweden",
                               "Poland", "Argentina",   "Norway", "Switzerland", "Mexico"};
    for (int i = 0; i < 15; ++i) {
        const std::string key =
            i < 7 ? "downLevel0_" + std::to_string(i + 1) : "upLevel0_" + std::to_string(i - 7);
        inserts.push_back(Insert(key.c_str(), "string", std::string("'") + countries[i] + "'"));
    }
    save.Fill(inserts);
    LogCapture log;
    BootOn();
    EXPECT_TRUE(log.Lines().empty());
    PrefsStore& store = runtime.Get<PrefsStore>();
    EXPECT_EQ(store.FindInt("Level"), 2147483647);
    EXPECT_EQ(store.FindString("LevelList"), "{\"levels\":[0]}");
    EXPECT_EQ(store.FindInt("CameraMode"), 5);
    EXPECT_EQ(store.FindInt("TournamentLig"), 40);
    EXPECT_EQ(store.FindInt("TournamentLevel"), 4);
    EXPECT_EQ(store.FindInt("SoundFxState"), 2);
    EXPECT_FALSE(Hub().GetSettingsManager()->SoundFx());
    EXPECT_FALSE(Hub().GetSettingsManager()->Music());
    EXPECT_EQ(store.FindFloat("PlayerPartnerDunkPassPercent"), 100.0f);
    EXPECT_EQ(store.FindFloat("PlayerPartnerDunkHeightDifficulty"), 0.0f);
}
