/*
 * Declares the advert and banner objects that HouseAdSdk serves. Each reaches the service through
 * a Ref and tracks its own state in flags, and both derive from enable_shared_from_this, so an
 * instance must be owned by a shared_ptr before it can hand out a pointer to itself.
 */
#pragma once
// A full-screen advert and a banner slot of the game's own advert service.

#include "engine/core/Ref.hpp"
#include "game/ads/AdFormat.hpp"
#include "game/ads/BannerView.hpp"
#include "game/ads/FullScreenAdvert.hpp"

#include <memory>
#include <string>

namespace Vond::Ads {
class HouseAdSdk;
}

namespace Vond::Ads::detail {

class HouseAdvert : public FullScreenAdvert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(HouseAdSdk& sdk, AdFormat format, std::string responseInfo);

    // Three things rule out showing: it was shown already, it was destroyed, or the service is
    // gone.
    bool CanShowAd() const override { return !shown && !destroyed && sdk.Get(); }
    void Show(std::function<void()> onRewardEarned) override;
    // Only marks the advert; the object itself lasts until its last shared_ptr is released.
    void Destroy() override { destroyed = true; }
    std::string GetResponseInfo() const override { return responseInfo; }

    AdFormat Format() const { return format; }

private:
    Engine::Ref<HouseAdSdk> sdk;
    AdFormat format;
    std::string responseInfo;
    bool shown = false;
    bool destroyed = false;
};

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(HouseAdSdk& sdk, std::string adUnitId);
    void LoadAd() override;
    void Destroy() override;

    const std::string& AdUnitId() const { return adUnitId; }
    bool Destroyed() const { return destroyed; }
    void SetFilled() { filled = true; }
    bool Filled() const { return filled; }

private:
    Engine::Ref<HouseAdSdk> sdk;
    std::string adUnitId;
    bool destroyed = false;
    bool filled = false;
};

} // namespace Vond::Ads::detail
