#pragma once
// A rewarded advert as the frame asks for one (CoinRewarded): the advert layer sits
// above the frame, so the builder of "ManagerScene" hands the hub something that asks it.

#include <functional>

namespace Vond::Managers {

class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;
    // Asks for an advert; `reward` runs if and when the player has earned it, possibly
    // after the asker is gone. False when no advert can be shown (the reward never runs).
    virtual bool ShowRewardedAd(std::function<void()> reward) = 0;

protected:
    RewardedAdvert() = default;
    RewardedAdvert(const RewardedAdvert&) = default;
    RewardedAdvert& operator=(const RewardedAdvert&) = default;
};

} // namespace Vond::Managers
