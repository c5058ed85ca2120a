#pragma once
// One loaded full-screen advert (an interstitial or a rewarded one), as the
// advertising SDK hands it over. An advert is shown at most once; a new one is
// loaded for the next show. Every callback arrives on the main thread, since
// the listeners raise bus events.

#include <functional>
#include <string>

namespace Vond::Ads {

class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Puts the advert on screen. `onRewardEarned` (may be empty) runs once the
    // player has watched a rewarded advert through; interstitials never call it.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    virtual void Destroy() = 0;
    // What the SDK says about the response that filled this advert, for the log.
    virtual std::string GetResponseInfo() const = 0;

    // The player closed the advert.
    std::function<void()> OnAdFullScreenContentClosed;
    // The advert could not be put on screen; the text says why.
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
};

} // namespace Vond::Ads
