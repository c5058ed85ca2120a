#pragma once
// The table of outcomes a simulated match draws from, uniformly: an entry
// written twice is twice as likely.

#include "game/league/results/MatchResultObject.hpp"

#include <vector>

namespace Vond::LeagueSystem {

struct MatchResultsData {
    std::vector<MatchResultObject> ResultPosibilities;
};

} // namespace Vond::LeagueSystem
