#pragma once
// The ladder's set-up (assets/league/LeagueData.json) and the live model the
// league manager keeps in it. Loading checks the limits the simulation relies
// on, so a ladder it cannot run is refused at start-up, not mid-season.

#include "game/league/model/LeaguesDefinitions.hpp"
#include "game/league/model/LeaguesHolder.hpp"
#include "game/league/results/MatchResultsData.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vond::LeagueSystem {

struct LeagueData {
    static constexpr const char* kFileName = "LeagueData.json";

    std::int32_t NextLeagueOrder = 2;        // top rows of a league that move up at a season end
    std::int32_t PrevLeagueOrder = 2;        // bottom rows of a league that move down at a season end
    std::int32_t LeaguePlayerCount = 9;      // generated teams put into each league at creation
    std::int32_t SetGoalCount = 15;          // rally points that win one set of a simulated match
    std::vector<LeaguesDefinitions> Leagues; // first = lowest league, last = highest
    MatchResultsData RandomResultsData;
    LeaguesHolder Data; // the live model; replaced when the stored text is read

    // None, with "<file>: <field>: <problem>" in `error`, when the text is not
    // the layout or breaks a limit: at least one league, distinct IDs, at least
    // two generated teams per league, 1 <= NextLeagueOrder, 1 <= PrevLeagueOrder,
    // their sum within the smallest league, SetGoalCount >= 1, and outcomes both
    // won and lost by the first side.
    static std::optional<LeagueData> Parse(std::string_view text, const std::string& file,
                                           std::string* error);
    // <folder>/LeagueData.json; none, with one error line, when missing or refused.
    static std::shared_ptr<LeagueData> Load(const std::string& folder, std::string* error = nullptr);
};

} // namespace Vond::LeagueSystem
