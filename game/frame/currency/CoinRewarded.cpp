/*
 * Pays coins for an advert in two steps: GetRewarded hands the advert a callback, and that
 * callback runs RewardGranted, which starts a timer that sends the earning to the bus.
 */
#include "game/frame/currency/CoinRewarded.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "game/frame/currency/RewardedAdvert.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

bool CoinRewarded::GetRewarded() {
    RewardedAdvert* ads = Vond::Managers::MainManager::Instance()->GetRewardedAdvert();
    // The advert may report its reward after this button is gone.
    Engine::Ref<CoinRewarded> self(this);
    auto reward = [self] {
        if (CoinRewarded* button = self.Get()) {
            button->RewardGranted();
        }
    };
    // A missing advert layer and a refused advert end alike: false, with no timer started.
    if (!ads || !ads->ShowRewardedAd(reward)) {
        Engine::Log::Info("No rewarded advert to show");
        return false;
    }
    return true;
}

void CoinRewarded::RewardGranted() {
    // Copied now, so changing RewardedValue during the delay does not alter this payment.
    const int value = RewardedValue;
    GetRuntime()
        .Get<Engine::Timers>()
        .After(kRewardDelay, [value] { Vond::Managers::Events::EventRunner::EarnCurrency(0, value, false); })
        .EndWith(*this)
        .Detach();
}

} // namespace Vond::Managers
