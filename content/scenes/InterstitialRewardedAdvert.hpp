#pragma once
// The frame's rewarded advert (CoinRewarded asks for it) answered by the hub's
// interstitial scheduler, read from the hub at each request.

#include "game/frame/currency/RewardedAdvert.hpp"

namespace Vond::Content {

class InterstitialRewardedAdvert : public Vond::Managers::RewardedAdvert {
public:
    bool ShowRewardedAd(std::function<void()> reward) override;
};

} // namespace Vond::Content
