#pragma once
// The identity of one league of the ladder: which rung it is and the name shown for it.

#include "game/league/model/LeagueID.hpp"

#include <string>
#include <utility>

namespace Vond::LeagueSystem {

struct LeaguesDefinitions {
    LeaguesDefinitions() = default;
    LeaguesDefinitions(std::string leagueName, Vond::LeagueSystem::LeagueID leagueID)
        : LeagueID(leagueID), LeagueName(std::move(leagueName)) {}

    Vond::LeagueSystem::LeagueID LeagueID = Vond::LeagueSystem::LeagueID::League1;
    std::string LeagueName;
};

} // namespace Vond::LeagueSystem
