#pragma once
// A button's reward for watching a rewarded advert: RewardedValue coins, paid
// through the bus 0.35 s after the advert grants it. When no advert can play
// (none loaded, or no advert layer at all) nothing is paid and nothing waits.

#include "engine/core/Behaviour.hpp"

namespace Vond::Managers {

class CoinRewarded : public Engine::Behaviour {
public:
    int RewardedValue = 250;

    // Asks the interstitial scheduler for a rewarded advert; false when none could be shown.
    bool GetRewarded();
    // The reward action handed to the advert: pays after the delay, unless this
    // behaviour is disabled first.
    void RewardGranted();

    static constexpr float kRewardDelay = 0.35f; // seconds of game time
};

} // namespace Vond::Managers
