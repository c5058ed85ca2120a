/*
 * Turns JSON text into a checked LeagueData, or into no value and one reason. Parse reads the
 * top-level members first, then each list entry through ReadDefinition or ReadOutcome, and last
 * tests the rules that span several values. Any failure returns at once, so a partly filled object
 * never reaches the caller. Load feeds a file's text through the same path.
 */
#include "game/league/model/LeagueData.hpp"

#include "engine/core/Log.hpp"
#include "game/league/detail/LoadDataFile.hpp"
#include "game/league/detail/StrictJson.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Vond::LeagueSystem {

using detail::StrictJson;

namespace {

// Lets a check report its reason and leave Parse in one return statement; a null `error` means the
// caller does not want the reason.
std::optional<LeagueData> Refuse(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return std::nullopt;
}

// The ID is read as text and converted only once both members are present and no other was found.
// When this returns false, `out` may be partly filled and must be dropped.
bool ReadDefinition(const nlohmann::json& object, const std::string& where, LeaguesDefinitions& out,
                    std::string* error) {
    StrictJson f(object, where);
    std::string id;
    f.String("LeagueID", id);
    f.String("LeagueName", out.LeagueName);
    f.RejectUnknown();
    if (f.Ok()) {
        if (auto parsed = LeagueIDFromName(id)) {
            out.LeagueID = *parsed;
        } else {
            f.Fail("LeagueID", "'" + id + "' is not one of League1 to League10");
        }
    }
    if (!f.Ok() && error) {
        *error = *f.Error();
    }
    return f.Ok();
}

bool ReadOutcome(const nlohmann::json& object, const std::string& where, MatchResultObject& out,
                 std::string* error) {
    StrictJson f(object, where);
    f.Bool("Player1Win", out.Player1Win);
    f.Int("ScoreFirst", out.ScoreFirst);
    f.Int("ScoreSecond", out.ScoreSecond);
    f.Int("PointFirst", out.PointFirst);
    f.Int("PointSecond", out.PointSecond);
    f.RejectUnknown();
    if (f.Ok() && (out.ScoreFirst < 0 || out.ScoreSecond < 0)) {
        f.Fail("ScoreFirst", "set counts must not be negative");
    }
    // Keeps the flag and the score from contradicting each other: 2-1 needs true and 1-2 needs
    // false. An equal score such as 1-1 passes only with false.
    if (f.Ok() && out.Player1Win != (out.ScoreFirst > out.ScoreSecond)) {
        f.Fail("Player1Win", "must say whether the first side won more sets");
    }
    if (!f.Ok() && error) {
        *error = *f.Error();
    }
    return f.Ok();
}

} // namespace

std::optional<LeagueData> LeagueData::Parse(std::string_view text, const std::string& file,
                                            std::string* error) {
    nlohmann::json root;
    // The parser throws on malformed text; catching it here turns bad data into an ordinary
    // refusal.
    try {
        root = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        return Refuse(error, file + ": (file): not valid JSON: " + e.what());
    }
    LeagueData data;
    // A root that is not an object, such as a bare array, already fails in this constructor, and
    // the reads below then do nothing.
    StrictJson f(root, file);
    f.Int("NextLeagueOrder", data.NextLeagueOrder);
    f.Int("PrevLeagueOrder", data.PrevLeagueOrder);
    f.Int("LeaguePlayerCount", data.LeaguePlayerCount);
    f.Int("SetGoalCount", data.SetGoalCount);
    const nlohmann::json* leagues = f.Array("Leagues");
    const nlohmann::json* outcomes = f.Array("ResultPosibilities");
    f.RejectUnknown();
    // Must come before the loops, since `leagues` and `outcomes` are null when their member was
    // missing or of the wrong kind.
    if (!f.Ok()) {
        return Refuse(error, *f.Error());
    }
    std::set<LeagueID> ids;
    for (std::size_t i = 0; i < leagues->size(); ++i) {
        LeaguesDefinitions definition;
        const std::string where = file + ": Leagues[" + std::to_string(i) + "]";
        if (!ReadDefinition((*leagues)[i], where, definition, error)) {
            return std::nullopt;
        }
        // insert reports false in `second` when the ID is already in the set, so an ID can name
        // only one league.
        if (!ids.insert(definition.LeagueID).second) {
            return Refuse(error, where + ": LeagueID: " + std::string(LeagueIDName(definition.LeagueID)) +
                                     " is given twice");
        }
        data.Leagues.push_back(std::move(definition));
    }
    // These note whether each kind of outcome occurs at least once, for the last check below.
    bool won = false;
    bool lost = false;
    for (std::size_t i = 0; i < outcomes->size(); ++i) {
        MatchResultObject outcome;
        if (!ReadOutcome((*outcomes)[i], file + ": ResultPosibilities[" + std::to_string(i) + "]", outcome,
                         error)) {
            return std::nullopt;
        }
        (outcome.Player1Win ? won : lost) = true;
        data.RandomResultsData.ResultPosibilities.push_back(outcome);
    }
    // An empty array passes the loop above without an error, so it needs its own test.
    if (data.Leagues.empty()) {
        return Refuse(error, file + ": Leagues: at least one league is needed");
    }
    if (data.LeaguePlayerCount < 2) {
        return Refuse(error, file + ": LeaguePlayerCount: a league needs at least two generated teams");
    }
    // Tested before the sum below, where a negative value could hide a too large one: -5 and 12
    // add up to only 7.
    if (data.NextLeagueOrder < 1 || data.PrevLeagueOrder < 1) {
        return Refuse(error,
                      file + ": NextLeagueOrder: both NextLeagueOrder and PrevLeagueOrder must be >= 1");
    }
    // The smallest league is a generated one: the first also holds the player's row.
    if (data.NextLeagueOrder + data.PrevLeagueOrder > data.LeaguePlayerCount) {
        // With 10 teams, 3 up and 3 down pass because 6 rows fit. Values of 6 and 5 need 11 rows,
        // so one team would have to go up and down at once, and they are refused.
        return Refuse(error, file + ": NextLeagueOrder: NextLeagueOrder + PrevLeagueOrder must not exceed "
                                    "LeaguePlayerCount");
    }
    if (data.SetGoalCount < 1) {
        return Refuse(error, file + ": SetGoalCount: must be >= 1");
    }
    // Guarantees that picking outcomes by Player1Win finds at least one entry for either value.
    if (!won || !lost) {
        return Refuse(error,
                      file + ": ResultPosibilities: needs outcomes both won and lost by the first side");
    }
    return data;
}

// kFileName serves both to open the file and to start each message, so a reason from Parse names
// the file it concerns.
std::shared_ptr<LeagueData> LeagueData::Load(const std::string& folder, std::string* error) {
    return detail::LoadDataFile<LeagueData>(folder, kFileName, error);
}

} // namespace Vond::LeagueSystem
