#pragma once
// The match level's tuning data: the five shared data records and the enemy
// difficulty of each tournament tier.

#include "engine/core/Behaviour.hpp"
#include "game/match/ball/BallShotHeightData.hpp"
#include "game/match/ball/CourtTargetData.hpp"
#include "game/match/camera/MatchCameraData.hpp"
#include "game/match/teams/CharacterMoveData.hpp"
#include "game/match/teams/EnemyDifficultyData.hpp"
#include "game/match/teams/PlayerGroupData.hpp"
#include "game/match/teams/PlayerMoveData.hpp"

#include <memory>
#include <vector>

namespace Vond::Dunewave {

class MatchDataClassesReferences : public Engine::Behaviour {
public:
    std::shared_ptr<Vond::Dunewave::CharacterMoveData> CharacterMoveData;
    std::shared_ptr<Vond::Dunewave::MatchCameraData> MatchCameraData;
    std::shared_ptr<Vond::Dunewave::BallShotHeightData> BallShotHeightData;
    std::shared_ptr<Vond::Dunewave::CourtTargetData> CourtTargetData;
    std::shared_ptr<Vond::Dunewave::PlayerMoveData> PlayerMoveData;
    std::shared_ptr<Vond::Dunewave::PlayerGroupData> PlayerGroupData;
    // Easiest first; the tier in force is the saved "TournamentLig".
    std::vector<std::shared_ptr<EnemyDifficultyData>> EnemyDifficultyTiers;

    // Looked up anew at every call: the saved tier, capped to the last record
    // (and to the first for a negative value). A fresh default record when the table is empty.
    std::shared_ptr<EnemyDifficultyData> GetEnemyDifficultyData() const;
};

} // namespace Vond::Dunewave
