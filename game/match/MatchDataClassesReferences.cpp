/*
 * Picks the enemy difficulty record that belongs to the saved tournament tier.
 */
#include "game/match/MatchDataClassesReferences.hpp"

#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <algorithm>

namespace Vond::Dunewave {

std::shared_ptr<EnemyDifficultyData> MatchDataClassesReferences::GetEnemyDifficultyData() const {
    if (EnemyDifficultyTiers.empty()) {
        return std::make_shared<EnemyDifficultyData>();
    }
    const int saved =
        Vond::Managers::SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kTournamentTier, 0);
    // With three tiers the last index is 2, so a saved 5 gives 2 and -1 gives 0. The empty case
    // has to return earlier, as std::clamp needs an upper bound not below the lower.
    const int last = static_cast<int>(EnemyDifficultyTiers.size()) - 1;
    return EnemyDifficultyTiers[static_cast<std::size_t>(std::clamp(saved, 0, last))];
}

} // namespace Vond::Dunewave
