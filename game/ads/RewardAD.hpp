#pragma once
// The rewarded format: loads one full-screen advert that pays a reward when
// watched through, and loads the next once it closes or fails to open.

#include "engine/core/Behaviour.hpp"
#include "game/ads/detail/FullScreenSlot.hpp"

#include <functional>
#include <string>

namespace Vond::Ads {

class AdvertSdk;

class RewardAD : public Engine::Behaviour {
public:
    RewardAD();

    std::string TestIDAndroid;
    std::string TestIDIos;
    std::string AdsIDAndroid;
    std::string AdsIDIos;
    // Runs when the player has earned the reward of the advert last asked for.
    std::function<void()> rewardAction;

    void SetSdk(AdvertSdk* value) { sdk = value; }
    void SetID(bool test);
    const std::string& AdUnitId() const { return adUnitId; }
    void LoadRewardedAd();
    bool GetRewardedStatus() const;
    // Keeps `reward` as the reward action; false (nothing raised, nothing run)
    // when no advert is ready, else raises InterstitialOpen and ADSOpen, shows
    // it and returns true.
    bool ShowRewardedAd(std::function<void()> reward);

private:
    std::string adUnitId;
    AdvertSdk* sdk = nullptr;
    detail::FullScreenSlot rewardedAd;
};

} // namespace Vond::Ads
