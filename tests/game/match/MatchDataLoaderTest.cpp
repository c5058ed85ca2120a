/*
 * Checks that the match's JSON data loads completely and that damaged data is refused with a
 * message naming the file and, where possible, the field. Some tests pass text straight to a
 * single record's parser, often the shipped text with one value swapped, so that only this change
 * can cause the refusal. Others damage a copy of the shipped folder under the temporary directory
 * and run the folder loaders, which must return nothing and log the same message they hand back.
 * Further tests hold the shipped values to the match's own rules, such as rising difficulty and a
 * transition for each trigger.
 */
#include "game/match/MatchDataLoader.hpp"
#include "engine/animation/AnimatorControllerData.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <unistd.h>

using Vond::Dunewave::MatchDataLoader;

TEST(MatchDataLoader, ShippedDataLoadsWithEveryRecord) {
    std::string error;
    auto data = MatchDataLoader::LoadShipped(&error);
    ASSERT_TRUE(data) << error;
    // Exact comparison is fine here, because 2.5 and 3.0 have exact binary forms.
    EXPECT_EQ(data->BallShotHeight->ServiceHeight, 2.5f);
    ASSERT_TRUE(data->CourtTarget);
    EXPECT_EQ(data->CourtTarget->ServeDepth, 3.0f);
    EXPECT_EQ(data->Serves.size(), 2u);
    EXPECT_GE(data->EnemyTiers.size(), 4u);
    // Tiers go from easy to hard: faster and more dunks.
    for (std::size_t i = 1; i < data->EnemyTiers.size(); ++i) {
        // Strictly greater: two neighbouring tiers with equal speed or equal dunk percentage fail.
        EXPECT_GT(data->EnemyTiers[i]->GetEnemySpeed(), data->EnemyTiers[i - 1]->GetEnemySpeed());
        EXPECT_GT(data->EnemyTiers[i]->EnemyDunkPercent, data->EnemyTiers[i - 1]->EnemyDunkPercent);
    }
    const auto& r = data->Reactions;
    EXPECT_TRUE(r.EpicDunk->Dunk && r.NormalDunk->Dunk);
    EXPECT_FALSE(r.HighPass->Dunk || r.MidPass->Dunk || r.LowPass->Dunk);
    // The more ambitious reaction meets the ball higher.
    EXPECT_GT(r.EpicDunk->TargetReactionHeight, r.NormalDunk->TargetReactionHeight);
    EXPECT_GT(r.NormalDunk->TargetReactionHeight, r.HighPass->TargetReactionHeight);
    EXPECT_GT(r.HighPass->TargetReactionHeight, r.MidPass->TargetReactionHeight);
    EXPECT_GT(r.MidPass->TargetReactionHeight, r.LowPass->TargetReactionHeight);
}

TEST(MatchDataLoader, CourtTargetsThatCannotBeDrawnAreRefusedNamingTheField) {
    std::ifstream in(std::filesystem::path(MatchDataLoader::DefaultFolder()) / MatchDataLoader::kCourtTarget);
    // Stream buffer iterators copy every character, whitespace included, so the key search below
    // sees the file's own spacing.
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(MatchDataLoader::ParseCourtTarget(shipped, "CourtTargetData.json", nullptr));
    struct Case {
        const char* field;
        const char* value;
        const char* problem;
    };
    // These values are well-formed numbers that clash with a limit or with another field.
    // ServeDepthShort at 3.5, for example, exceeds the shipped ServeDepth of 3.0.
    const Case cases[] = {
        {"EnemySetAcrossMax", "1.0", "EnemySetAcrossMax: must not be below EnemySetAcrossMin"},
        {"AttackAcross", "-2.0", "AttackAcross: must not be negative"},
        {"ServeDepthShort", "3.5", "ServeDepthShort: would land behind the net"},
        {"EnemyShotDepthShort", "4.0", "EnemyShotDepthShort: would land behind the net"},
    };
    for (const Case& c : cases) {
        std::string text = shipped;
        // The quotes make the whole name match, so a search for ServeDepth would not stop at
        // ServeDepthShort. Exactly one space must follow the colon in the shipped file, or the key
        // is not found.
        const std::string key = std::string("\"") + c.field + "\": ";
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << c.field;
        const std::size_t valueAt = at + key.size();
        // The old value runs up to the next comma or line end. If neither follows, the length is
        // huge and replace cuts it off at the end of the text.
        text.replace(valueAt, text.find_first_of(",\n", valueAt) - valueAt, c.value);
        std::string error;
        EXPECT_FALSE(MatchDataLoader::ParseCourtTarget(text, "CourtTargetData.json", &error)) << c.field;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(MatchDataLoader, AthleteControllerCoversEveryTriggerTheMatchFires) {
    std::string error;
    auto controller = MatchDataLoader::LoadAthleteAnimator(MatchDataLoader::DefaultFolder(), &error);
    ASSERT_TRUE(controller) << error;
    std::set<std::string> triggers;
    // Several transitions may share a trigger; the set keeps each name once.
    for (const auto& t : controller->transitions) {
        triggers.insert(t.trigger);
    }
    auto data = MatchDataLoader::LoadShipped();
    ASSERT_TRUE(data);
    // These names are listed by hand, while those of the reactions and serves are read from the
    // data below. A new trigger fired from code has to be added here to be covered.
    std::set<std::string> fired = {"RotationIdle", "MoveBlend", "Idle", "WaitReact", "Fail", "MenuIdle"};
    // The raw pointers borrow from data, which must stay alive through the loop.
    for (const auto* r :
         {data->Reactions.EpicDunk.get(), data->Reactions.NormalDunk.get(), data->Reactions.HighPass.get(),
          data->Reactions.MidPass.get(), data->Reactions.LowPass.get()}) {
        fired.insert(r->AnimationTriggerName);
    }
    for (const auto& s : data->Serves) {
        fired.insert(s->AnimationTriggerName);
    }
    for (const auto& name : fired) {
        // Checked in one direction only: the controller may have transitions for triggers that are
        // not in this list.
        EXPECT_TRUE(triggers.count(name)) << "no transition for trigger " << name;
    }
    EXPECT_EQ(controller->floats.count("Speed"), 1u);
}

TEST(MatchDataLoader, MalformedFilesAreRefusedNamingFileAndField) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{ \"ServiceHeight\": 2, \"StandardPassHeight\": 5 ", "H.json: (file): not valid JSON"},
        {"{ \"ServiceHeight\": 2, \"StandardPassHeight\": 5 }", "H.json: DunkPassHeight: missing"},
        {"{ \"ServiceHeight\": \"high\", \"StandardPassHeight\": 5, \"DunkPassHeight\": 6 }",
         "H.json: ServiceHeight: expected a number"},
        {"{ \"ServiceHeight\": 2, \"StandardPassHeight\": 5, \"DunkPassHeight\": 6, \"ServiceSpeed\": 3 }",
         "H.json: ServiceSpeed: unknown field"},
        {"{ \"ServiceHeight\": -1, \"StandardPassHeight\": 5, \"DunkPassHeight\": 6 }",
         "H.json: ServiceHeight: must not be negative"},
        {"[1, 2]", "H.json: (top): expected an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MatchDataLoader::ParseBallShotHeight(c.text, "H.json", &error)) << c.text;
        // Only the start of the message is compared, so the parser may add detail after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
    // Comments are allowed; a full record reads.
    std::string error;
    auto ok = MatchDataLoader::ParseBallShotHeight(
        "// heights\n{ \"ServiceHeight\": 2, /* m */ \"StandardPassHeight\": 5, \"DunkPassHeight\": 6 }",
        "H.json", &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->DunkPassHeight, 6.0f);
}

TEST(MatchDataLoader, NestedRecordsNameTheirPath) {
    std::string error;
    EXPECT_FALSE(
        MatchDataLoader::ParseEnemyTiers("{ \"Tiers\": [ { \"Name\": \"a\" } ] }", "E.json", &error));
    // The path holds the list's name, the record's index from zero and the field, so a fault can
    // be found in a long list.
    EXPECT_EQ(error, "E.json: Tiers[0].EnemySpeedDifficulty: missing");
    EXPECT_FALSE(MatchDataLoader::ParseEnemyTiers("{ \"Tiers\": [] }", "E.json", &error));
    EXPECT_EQ(error, "E.json: Tiers: expected a list of at least 1 records");

    // A reaction put in the wrong slot is refused.
    std::ifstream in(std::filesystem::path(MatchDataLoader::DefaultFolder()) / MatchDataLoader::kReactions);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.find("\"BallReaction\": \"MidHeightPass\"");
    ASSERT_NE(at, std::string::npos);
    // Changes the value inside the MidHeightPass record but not the slot's own key, so the two
    // disagree. The message must name the slot and the value it demands.
    text.replace(at, std::string("\"BallReaction\": \"MidHeightPass\"").size(),
                 "\"BallReaction\": \"EpicDunk\"");
    EXPECT_FALSE(MatchDataLoader::ParseReactions(text, "R.json", &error));
    EXPECT_EQ(error, "R.json: MidHeightPass.BallReaction: must be MidHeightPass in this slot");

    EXPECT_FALSE(
        MatchDataLoader::ParseServes("{ \"Services\": [ { \"Services\": \"Spin\" } ] }", "S.json", &error));
    // The list and a field of its records are both called Services, hence the doubled name in the
    // path.
    EXPECT_EQ(error.rfind("S.json: Services[0].Services: 'Spin' is not one of", 0), 0u) << error;
}

TEST(MatchDataLoader, ADamagedFolderLogsOneErrorAndHandsOutNothing) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "expected a number");
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("dunewave_match_loader_test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(MatchDataLoader::DefaultFolder())) {
        // Copies plain files only, so the data folder is expected to be flat.
        fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    // The temporary stream truncates the copy and closes at the end of this statement, so the text
    // is on disk before LoadAll reads it.
    std::ofstream(folder / MatchDataLoader::kCharacterMove) << "{ \"ServicesGoSpeed\": true }";
    Engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(MatchDataLoader::LoadAll(folder.string(), &error));
    EXPECT_EQ(error, "CharacterMoveData.json: ServicesGoSpeed: expected a number");
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 1);
    // The logged text must equal the returned one, so a player's log and the caller tell the same
    // story.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, error), 1);

    fs::remove(folder / MatchDataLoader::kServes);
    EXPECT_FALSE(MatchDataLoader::LoadAll(folder.string(), &error));
    fs::remove_all(folder);
}

// A number past what a double holds used to escape the loader as an uncaught
// parser exception that ended the game and named no file: every file is tried
// with its first number replaced by one.
// The first `"Name": <number>` in a data file: the field's name and where the
// number's text lies. Written out by hand because GCC 12 warns inside std::regex
// in optimised builds.
struct NumberField {
    std::string name;
    // Offset of the value's first character, minus sign included, within the text that was
    // searched. A caller that passed a substring has to add that substring's start.
    std::size_t at = 0;
    std::size_t length = 0;
};
// Tries each quote as the start of a name and returns the first one followed by a number. In
// {"Speed": -1.5e3, the quotes are at 1 and 7, the value starts at 10 and stops before the comma
// at 16, giving Speed, 10 and 6.
std::optional<NumberField> FirstNumberField(const std::string& text) {
    // The cast matters: isalpha and isdigit are undefined for negative char values, which
    // non-ASCII bytes can be.
    auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    auto isNumber = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || std::strchr(".eE+-", c);
    };
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && isLetter(text[end])) {
            ++end;
        }
        // A name must be letters only, with the closing quote and colon directly after it. Closing
        // quotes, string values and names containing digits fall through here, and the search
        // moves on.
        if (end == open + 1 || end + 1 >= text.size() || text[end] != '"' || text[end + 1] != ':') {
            continue;
        }
        std::size_t at = end + 2;
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        const bool negative = at < text.size() && text[at] == '-';
        const std::size_t digit = at + (negative ? 1 : 0);
        // Values that are strings, lists, objects or booleans are passed over, as is a number that
        // starts on the next line, since only spaces are skipped.
        if (digit >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digit]))) {
            continue;
        }
        std::size_t stop = digit;
        while (stop < text.size() && isNumber(text[stop])) {
            ++stop;
        }
        return NumberField{text.substr(open + 1, end - open - 1), at, stop - at};
    }
    return std::nullopt;
}

TEST(MatchDataLoader, ANumberBeyondADoubleInAnyFileIsRefusedNamingTheFile) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "1e400");
    // The animator file is reported in different words from the other files, so it needs an
    // expectation of its own.
    TestSupport::ExpectLog expectToo(Engine::LogLevel::Error,
                                     "AthleteAnimator.json: (controller): not valid JSON");
    namespace fs = std::filesystem;
    const fs::path shipped = MatchDataLoader::DefaultFolder();
    const fs::path folder =
        fs::temp_directory_path() / ("dunewave_match_loader_huge-" + std::to_string(::getpid()));
    int filesTried = 0;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        // The folder is rebuilt for every file, so just one file is damaged at a time and the
        // error can be pinned on it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& other : fs::directory_iterator(shipped)) {
            fs::copy_file(other.path(), folder / other.path().filename());
        }
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::optional<NumberField> number = FirstNumberField(text);
        // Each shipped file must hold at least one named number; without one there would be
        // nothing to damage.
        ASSERT_TRUE(number) << name;
        const std::string field = number->name;
        // 1e400 is valid JSON syntax but lies beyond the largest double, about 1.8e308.
        text.replace(number->at, number->length, "1e400");
        std::ofstream(folder / name) << text;
        ++filesTried;

        Engine::LogCapture log;
        std::string error;
        // The animator file has its own loader, whose message names no field, so the field check
        // below leaves it out.
        const bool animator = name == MatchDataLoader::kAthleteAnimator;
        const bool loaded = animator
                                ? MatchDataLoader::LoadAthleteAnimator(folder.string(), &error).has_value()
                                : MatchDataLoader::LoadAll(folder.string(), &error).has_value();
        EXPECT_FALSE(loaded) << name;
        EXPECT_EQ(error.rfind(name + ": ", 0), 0u) << error;
        if (!animator) {
            EXPECT_NE(error.find(field), std::string::npos) << "the field is named: " << error;
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, error), 1);
    }
    // Guards against a loop that silently tried too little. Adding or removing a data file means
    // changing this number.
    EXPECT_EQ(filesTried, 10);
    fs::remove_all(folder);
}

TEST(MatchDataLoader, AWholeNumberPastTheSignedRangeDoesNotWrapRound) {
    std::ifstream in(std::filesystem::path(MatchDataLoader::DefaultFolder()) / MatchDataLoader::kServes);
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    std::string text = shipped;
    const std::size_t key = text.find("\"BallContactAudioID\":");
    ASSERT_NE(key, std::string::npos);
    // Searching from the key onwards makes its own number the first hit; the name check below
    // confirms it.
    const std::optional<NumberField> number = FirstNumberField(text.substr(key));
    ASSERT_TRUE(number && number->name == "BallContactAudioID");
    // The offset counts from the key, so key is added back. The new value is 2^64 - 1, which would
    // turn into -1 if forced into a signed 64-bit integer.
    text.replace(key + number->at, number->length, "18446744073709551615");
    std::string error;
    EXPECT_FALSE(MatchDataLoader::ParseServes(text, "S.json", &error));
    EXPECT_EQ(error, "S.json: Services[0].BallContactAudioID: number out of range");
}
