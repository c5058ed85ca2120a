#pragma once
// The whole league model: every league of the ladder, lowest first. This is
// what the saved-settings store keeps under "LeagueOrders" (LeagueStoreFormat).

#include "game/league/model/League.hpp"

#include <vector>

namespace Vond::LeagueSystem {

struct LeaguesHolder {
    std::vector<League> Leagues; // ladder order: index 0 is the first (lowest) league
};

} // namespace Vond::LeagueSystem
