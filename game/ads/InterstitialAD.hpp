#pragma once
// The interstitial format: loads one full-screen advert, shows it when asked,
// and loads the next once it closes or fails to open.

#include "engine/core/Behaviour.hpp"
#include "game/ads/detail/FullScreenSlot.hpp"

#include <string>

namespace Vond::Ads {

class AdvertSdk;

class InterstitialAD : public Engine::Behaviour {
public:
    InterstitialAD();

    std::string TestIDAndroid;
    std::string TestIDIos;
    std::string AdsIDAndroid;
    std::string AdsIDIos;

    // The SDK the adverts come from; set by AdsManager when it initialises adverts.
    void SetSdk(AdvertSdk* value) { sdk = value; }
    // The test identifier when `test`, else the production one (the Android pair on every platform).
    void SetID(bool test);
    const std::string& AdUnitId() const { return adUnitId; }
    void LoadLoadInterstitialAd();
    // An advert is loaded and the SDK says it can be shown.
    bool CheckInterStatus() const;
    // Raises ADSOpen and shows the advert, or logs an error when none is ready.
    void ShowInterstitialAd();

private:
    std::string adUnitId;
    AdvertSdk* sdk = nullptr;
    detail::FullScreenSlot interstitialAd;
};

} // namespace Vond::Ads
