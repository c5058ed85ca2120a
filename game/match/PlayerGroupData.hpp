#pragma once
// The player team's tuning: how often a first touch becomes a dunk set, how
// low the dunks come and how fast the partner runs.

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

    // Refresh from the upgrades and saved settings; hooked in by the player's team.
    static inline void (*refresh)(PlayerGroupData& data) = nullptr;
    void UpdatePlayerData() {
        if (refresh) {
            refresh(*this);
        }
    }

    float GetPlayerPartnerSpeed(); // m/s
    float GetPlayerPartnerDunkHeight();
    float GetPlayerDunkHeight();
    bool GetPlayerDunkPass(Engine::Random& random);
    bool GetPlayerPartnerDunkPass(Engine::Random& random);
};

} // namespace Vond::Dunewave
