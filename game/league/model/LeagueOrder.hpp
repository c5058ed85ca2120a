#pragma once
// One standings row: a team, its place in its league and its record. Rows are
// shared objects: a season end moves the same row from one league to another.

#include "game/league/model/LeagueID.hpp"

#include <cstdint>
#include <string>

namespace Vond::LeagueSystem {

struct LeagueOrder {
    std::int32_t Priority = 0;     // 1 for the human player's row, 0 for a generated team
    std::int32_t PrevOrder = 0;    // Order before the latest re-sort
    std::int32_t Order = 0;        // 1-based place within its league
    std::int32_t CountryID = 0;    // always 0; carried for the save, read by nothing
    std::string Nick;              // team name; the human player's row is "Player"
    std::int32_t PrevPoint = 0;    // Point before the latest result
    std::int32_t Point = 0;        // standings points
    std::int32_t WinCount = 0;     // matches won
    std::int32_t LoseCount = 0;    // matches lost
    std::int32_t GoalCount = 0;    // rally points scored
    std::int32_t GoalConceded = 0; // rally points conceded
    std::int32_t GoalAverage = 0;  // GoalCount - GoalConceded, recomputed with every result
    Vond::LeagueSystem::LeagueID PrevLeagueID =
        Vond::LeagueSystem::LeagueID::League1; // before the last season end
    Vond::LeagueSystem::LeagueID LeagueID = Vond::LeagueSystem::LeagueID::League1;
};

} // namespace Vond::LeagueSystem
