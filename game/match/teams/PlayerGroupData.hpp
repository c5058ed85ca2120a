#pragma once
// The player team's tuning: how often a first touch becomes a dunk set, how
// low the dunks come and how fast the partner runs. The player's dunk-set
// chance and dunk height follow the Accuracy and Power upgrades, the partner's
// two values the saved floats "PlayerPartnerDunkPassPercent" (default 55) and
// "PlayerPartnerDunkHeightDifficulty" (default 0.75); every getter refreshes
// them first.

namespace Engine {
class Random;
}

namespace Vond::Dunewave {

struct PlayerGroupData {
    float PlayerDunkPassPercent = 25.0f;            // % of the player's first touches that are dunk sets
    float PlayerDunkHeightDifficulty = 0.0f;        // 0..1, player's dunk height from max (0) to min (1)
    float PlayerPartnerSpeedMultiplier = 0.0f;      // 0..1, partner speed from min to max
    float PlayerPartnerDunkHeightDifficulty = 0.0f; // 0..1, as above for the partner
    float PlayerPartnerDunkPassPercent = 35.0f;     // % of the partner's first touches that are dunk sets
    float MinDunkHeight = 0.1f;                     // m, lowest dunk apex
    float MaxDunkHeight = 2.0f;                     // m, highest dunk apex
    float PlayerPartnerCharacterGoToPositionMinSpeed = 3.0f; // m/s at multiplier 0
    float PlayerPartnerCharacterGoToPositionMaxSpeed = 6.0f; // m/s at multiplier 1

    static constexpr float kSavedPartnerDunkHeightDefault = 0.75f;
    static constexpr float kSavedPartnerDunkPassDefault = 55.0f;

    // Upgrades from the hub's upgrade manager (its base values without a hub);
    // the partner's two values from the saved settings. The three height and
    // chance values are clamped to their ranges (0..1, 0..100; NaN gives the
    // default) so a bad store or a runaway upgrade cannot ask for a dunk apex
    // below the hit point, an arc the shot solver cannot fly.
    void UpdatePlayerData();

    float GetPlayerPartnerSpeed();      // m/s
    float GetPlayerPartnerDunkHeight(); // m of apex above the hit point
    float GetPlayerDunkHeight();        // m of apex above the hit point
    bool GetPlayerDunkPass(Engine::Random& random);
    bool GetPlayerPartnerDunkPass(Engine::Random& random);
};

} // namespace Vond::Dunewave
