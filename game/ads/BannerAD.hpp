#pragma once
// The banner format: one banner slot at the bottom of the screen.

#include "engine/core/Behaviour.hpp"

#include <memory>
#include <string>

namespace Vond::Ads {

class AdvertSdk;
class BannerView;

class BannerAD : public Engine::Behaviour {
public:
    BannerAD();
    ~BannerAD() override;

    std::string TestIDAndroid;
    std::string TestIDIos;
    std::string AdsIDAndroid;
    std::string AdsIDIos;

    void SetSdk(AdvertSdk* value) { sdk = value; }
    void SetID(bool test);
    const std::string& AdUnitId() const { return adUnitId; }
    // Replaces any slot with a new one of the standard size at the bottom.
    void CreateBannerView();
    // Makes the slot if there is none and asks it for an advert.
    void LoadAd();
    void DestroyBannerView();
    bool HasBannerView() const { return bannerView != nullptr; }

private:
    std::string adUnitId;
    AdvertSdk* sdk = nullptr;
    std::unique_ptr<BannerView> bannerView;
};

} // namespace Vond::Ads
