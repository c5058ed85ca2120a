/*
 * Turns the upgrades and saved settings into the numbers and yes-or-no answers the rally asks for.
 * The player-side getters call UpdatePlayerData first, so a changed upgrade or setting counts from
 * the next question on without any notification. Heights and speed are linear blends between a
 * minimum and a maximum, while the dunk-pass answers are random rolls. The enemy's dunk roll uses
 * its own percentage and refreshes nothing.
 */
#include "game/match/teams/PlayerGroupData.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/teams/EnemyDifficultyData.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Dunewave {

namespace {

// A stored NaN or out-of-range value falls back to the default or the nearest bound.
float Sane(float value, float fallback, float low, float high) {
    // The finite test has to come first: std::clamp works by comparisons, which are false for a
    // NaN, so it would hand the NaN back. An infinity also takes the fallback, not the nearest
    // bound.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

void PlayerGroupData::UpdatePlayerData() {
    const Vond::Managers::MainManager* hub = detail::Hub();
    const Customisation::UpgradeManager* upgrades = hub ? hub->GetUpgradeManager() : nullptr;
    PlayerDunkPassPercent =
        upgrades ? upgrades->AccuracyValue() : Customisation::UpgradeManager::kBaseAccuracy;
    // Power grows without bound past the authored levels; beyond 1 the dunk
    // apex would drop below MinDunkHeight and, past it, below the hit point.
    PlayerDunkHeightDifficulty =
        Sane(upgrades ? upgrades->PowerValue() : Customisation::UpgradeManager::kBasePower, 0.0f, 0.0f, 1.0f);
    // Without a current runtime the partner's two values stay as they are in the fields; the
    // player's two are already refreshed by then.
    if (!Engine::Runtime::HasCurrent()) {
        return;
    }
    auto& store = Vond::Managers::SavedSettings::Store();
    PlayerPartnerDunkHeightDifficulty =
        Sane(store.GetFloat(Vond::Managers::SavedKeys::kPartnerDunkHeightDifficulty,
                            kSavedPartnerDunkHeightDefault),
             kSavedPartnerDunkHeightDefault, 0.0f, 1.0f);
    PlayerPartnerDunkPassPercent =
        Sane(store.GetFloat(Vond::Managers::SavedKeys::kPartnerDunkPassPercent, kSavedPartnerDunkPassDefault),
             kSavedPartnerDunkPassDefault, 0.0f, 100.0f);
}

float PlayerGroupData::GetPlayerPartnerSpeed() {
    UpdatePlayerData();
    // With 3 to 6 m/s and a multiplier of 0.5 this gives 4.5 m/s. The refresh above does not touch
    // the multiplier.
    return PlayerPartnerCharacterGoToPositionMinSpeed +
           (PlayerPartnerCharacterGoToPositionMaxSpeed - PlayerPartnerCharacterGoToPositionMinSpeed) *
               PlayerPartnerSpeedMultiplier;
}

float PlayerGroupData::GetPlayerPartnerDunkHeight() {
    UpdatePlayerData();
    // A higher difficulty lowers the apex: at 0.75 it is 2.0 - 1.9 * 0.75 = 0.575 m.
    return MaxDunkHeight - (MaxDunkHeight - MinDunkHeight) * PlayerPartnerDunkHeightDifficulty;
}

float PlayerGroupData::GetPlayerDunkHeight() {
    UpdatePlayerData();
    return MaxDunkHeight - (MaxDunkHeight - MinDunkHeight) * PlayerDunkHeightDifficulty;
}

bool PlayerGroupData::GetPlayerDunkPass(Engine::Random& random) {
    UpdatePlayerData();
    // Each call rolls anew, so ask once per touch and keep the answer.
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
