#include "game/frame/currency/CoinRewarded.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"

#include <functional>

using Vond::Ads::InterstitialSdkManager;

namespace Vond::Managers {

namespace {
// The advert layer takes the reward action with the request once it plays real
// adverts; until then ShowRewardedAd() takes none and never plays one.
template <typename Ads> bool AskForRewardedAd(Ads& ads, std::function<void()> reward) {
    if constexpr (requires { ads.ShowRewardedAd(reward); }) {
        return ads.ShowRewardedAd(std::move(reward));
    } else {
        return ads.ShowRewardedAd();
    }
}
} // namespace

bool CoinRewarded::GetRewarded() {
    InterstitialSdkManager* ads = Vond::Managers::MainManager::Instance()->GetInterstitialSdkManager();
    // The advert may report its reward after this button is gone.
    Engine::Ref<CoinRewarded> self(this);
    auto reward = [self] {
        if (CoinRewarded* button = self.Get()) {
            button->RewardGranted();
        }
    };
    if (!ads || !AskForRewardedAd(*ads, reward)) {
        Engine::Log::Info("No rewarded advert to show");
        return false;
    }
    return true;
}

void CoinRewarded::RewardGranted() {
    const int value = RewardedValue;
    GetRuntime()
        .Get<Engine::Timers>()
        .After(kRewardDelay, [value] { Vond::Managers::Events::EventRunner::EarnCurrency(0, value, false); })
        .EndWith(*this)
        .Detach();
}

} // namespace Vond::Managers
