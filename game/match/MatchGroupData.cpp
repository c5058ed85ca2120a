/*
 * Turns the player team's 0..1 tuning values into metres and speeds, and its percentages into
 * yes/no rolls. The player-side getters first run UpdatePlayerData, so an installed refresh hook
 * can rewrite the record before it is read; the enemy roll reads its record as it stands.
 */
#include "engine/core/Random.hpp"
#include "game/match/EnemyDifficultyData.hpp"
#include "game/match/PlayerGroupData.hpp"

namespace Vond::Dunewave {

float PlayerGroupData::GetPlayerPartnerSpeed() {
    UpdatePlayerData();
    // Linear and unclamped: 3 and 6 m/s with multiplier 0.5 give 4.5.
    return PlayerPartnerCharacterGoToPositionMinSpeed +
           (PlayerPartnerCharacterGoToPositionMaxSpeed - PlayerPartnerCharacterGoToPositionMinSpeed) *
               PlayerPartnerSpeedMultiplier;
}

float PlayerGroupData::GetPlayerPartnerDunkHeight() {
    UpdatePlayerData();
    // Runs downwards from the maximum: 2.0 and 0.1 m at difficulty 0.5 give 1.05.
    return MaxDunkHeight - (MaxDunkHeight - MinDunkHeight) * PlayerPartnerDunkHeightDifficulty;
}

float PlayerGroupData::GetPlayerDunkHeight() {
    UpdatePlayerData();
    return MaxDunkHeight - (MaxDunkHeight - MinDunkHeight) * PlayerDunkHeightDifficulty;
}

bool PlayerGroupData::GetPlayerDunkPass(Engine::Random& random) {
    UpdatePlayerData();
    return random.Percent(PlayerDunkPassPercent);
}

bool PlayerGroupData::GetPlayerPartnerDunkPass(Engine::Random& random) {
    UpdatePlayerData();
    return random.Percent(PlayerPartnerDunkPassPercent);
}

bool EnemyDifficultyData::CanTheEnemyDunk(Engine::Random& random) const {
    return random.Percent(EnemyDunkPercent);
}

} // namespace Vond::Dunewave
