#pragma once
// The ranking of a league table: more points first, then the better goal
// average, then more goals, then the name, and on a full tie the human
// player's row ahead of a generated team.

#include "game/league/model/LeagueOrder.hpp"

namespace Vond::LeagueSystem::detail {

bool RanksBefore(const LeagueOrder& a, const LeagueOrder& b);

} // namespace Vond::LeagueSystem::detail
