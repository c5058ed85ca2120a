/*
 * Gives the rewarded format its log texts, ad unit id and SDK, and leaves the advert's life to
 * FullScreenSlot. SetSdk and SetID come before the first LoadRewardedAd; after that the slot calls
 * back to load each replacement, and ShowRewardedAd only shows what is already loaded.
 */
#include "game/ads/RewardAD.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "game/ads/AdvertSdk.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads {

RewardAD::RewardAD()
    : rewardedAd(AdFormat::Rewarded,
                 {"Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
                  "Rewarded ad loaded with response : ", "Rewarded Ad full screen content closed.",
                  "Rewarded ad failed to open full screen content with error : "}) {}

void RewardAD::SetID(bool test) {
    adUnitId = test ? TestIDAndroid : AdsIDAndroid;
}

void RewardAD::LoadRewardedAd() {
    if (!sdk) {
        Engine::Log::Error("The rewarded format has no advertising SDK to load from");
        return;
    }
    // The reload callback can run long after this call, so it reaches the format through a Ref and
    // does nothing once the format is gone.
    Engine::Ref<RewardAD> self(this);
    rewardedAd.Load(*this, *sdk, adUnitId, [self] {
        if (RewardAD* format = self.Get()) {
            format->LoadRewardedAd();
        }
    });
}

bool RewardAD::GetRewardedStatus() const {
    return rewardedAd.Ready();
}

bool RewardAD::ShowRewardedAd(std::function<void()> reward) {
    rewardAction = std::move(reward);
    if (!GetRewardedStatus()) {
        return false;
    }
    auto* bus = Vond::Managers::MainManager::Instance()->GetEventManager();
    bus->InvokeEvent(EventTypes::InterstitialOpen);
    bus->InvokeEvent(EventTypes::ADSOpen);
    Engine::Ref<RewardAD> self(this);
    rewardedAd.Advert()->Show([self] {
        RewardAD* format = self.Get();
        if (!format) {
            return;
        }
        Engine::Log::Info("Reward");
        // A reward may be an empty function, for an advert that pays nothing, and calling an empty
        // std::function throws.
        if (format->rewardAction) {
            format->rewardAction();
        }
    });
    return true;
}

} // namespace Vond::Ads
