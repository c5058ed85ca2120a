#pragma once
// The referee of a match: which half the ball is heading for, the score and
// who serves. So far it keeps the registry and the ball's status; the rally
// rules and scoring come with the rally work.

#include "engine/core/Behaviour.hpp"
#include "game/match/BallStatus.hpp"

namespace Vond::Dunewave {

class MatchClassesReferences;

class MatchStreamManager : public Engine::Behaviour {
public:
    Vond::Dunewave::BallStatus BallStatus = BallStatus::Waiting;
    Engine::Ref<MatchClassesReferences> matchClassesReferences;
    int playerTeamScore = 0;
    int enemyTeamScore = 0;
    static constexpr int endGameScore = 3; // every match is played to 3

    void Initialize();
};

} // namespace Vond::Dunewave
