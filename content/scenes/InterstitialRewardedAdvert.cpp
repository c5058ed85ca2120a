#include "content/scenes/InterstitialRewardedAdvert.hpp"

#include "game/ads/InterstitialSdkManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Content {

namespace detail {
// The advert layer takes the reward action with the request once it plays real
// adverts; until then ShowRewardedAd() takes none and never plays one.
template <typename Ads> bool AskForRewardedAd(Ads& ads, std::function<void()> reward) {
    if constexpr (requires { ads.ShowRewardedAd(reward); }) {
        return ads.ShowRewardedAd(std::move(reward));
    } else {
        return ads.ShowRewardedAd();
    }
}
} // namespace detail

bool InterstitialRewardedAdvert::ShowRewardedAd(std::function<void()> reward) {
    Vond::Ads::InterstitialSdkManager* ads =
        Vond::Managers::MainManager::Instance()->GetInterstitialSdkManager();
    return ads && detail::AskForRewardedAd(*ads, std::move(reward));
}

} // namespace Vond::Content
