#pragma once
// The advertising SDK as the game uses it: a consent step, initialisation,
// full-screen adverts loaded by ad-unit identifier, and banner slots. The game
// ships one implementation (HouseAdSdk, no network); another SDK plugs in
// behind the same calls.
//
// Every callback is delivered on the main thread, never inside the call that
// asked for it: listeners raise bus events and start loads, and the bus is
// main-thread only.

#include "game/ads/AdFormat.hpp"
#include "game/ads/BannerView.hpp"
#include "game/ads/FullScreenAdvert.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vond::Ads {

class AdvertSdk {
public:
    // An error text, or none when the step went well.
    using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;
    // The advert, or none and the error text.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAdvert> advert,
                                            const std::optional<std::string>& error)>;

    virtual ~AdvertSdk() = default;

    // Refreshes what the consent component knows about the player's choice.
    virtual void RequestConsentInfoUpdate(ErrorCallback done) = 0;
    // Shows the consent form when the player has not chosen yet; `done` follows
    // the choice, or comes at once when no form is needed.
    virtual void LoadAndShowConsentFormIfRequired(ErrorCallback done) = 0;
    // Whether the player's consent allows asking for adverts.
    virtual bool CanRequestAds() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    // Loads one interstitial or rewarded advert (AdFormat::Banner is not a full-screen format).
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId) = 0;
};

} // namespace Vond::Ads
