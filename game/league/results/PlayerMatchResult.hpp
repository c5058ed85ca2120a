#pragma once
// A match of the human player's team: the outcome and its drawn rally points.

#include "game/league/results/MatchResultObject.hpp"
#include "game/league/results/SimulatedScoreObject.hpp"

namespace Vond::LeagueSystem {

struct PlayerMatchResult {
    PlayerMatchResult() = default;
    PlayerMatchResult(MatchResultObject matchResult, SimulatedScoreObject goalResults)
        : MatchResult(matchResult), GoalResults(goalResults) {}

    MatchResultObject MatchResult;
    SimulatedScoreObject GoalResults;
};

} // namespace Vond::LeagueSystem
