#pragma once
// Runs the consent step before the first frame, initialises the advertising
// SDK once consent allows it, and owns the three formats on its child objects.
// It shows nothing by itself: the interstitial schedule and the rewarded
// buttons ask it.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/timer/Subscription.hpp"

#include <functional>

namespace Vond::Ads {

class AdvertSdk;
class BannerAD;
class InterstitialAD;
class RewardAD;

class AdsManager : public Engine::Behaviour {
public:
    bool TestAds = true; // use the test ad-unit identifiers
    bool Banner = false; // show a banner
    Engine::Ref<InterstitialAD> interstitial;
    Engine::Ref<RewardAD> reward;
    Engine::Ref<BannerAD> bannerAD;
    // True once InterstitialShowCheckSeconds have passed since adverts were
    // initialised (or since the last rewarded advert opened); nothing reads it.
    bool InterstitialShowCheck = false;
    float InterstitialShowCheckSeconds = 90.0f; // game s
    float BannerDelaySeconds = 20.0f;           // game s from the SDK being ready to the banner's load

    // The SDK of this run: a behaviour of the same scene that is also an AdvertSdk.
    template <typename Sdk> void SetSdk(Sdk& value) {
        sdk = &value;
        sdkOwner.Reset(&value);
    }
    AdvertSdk* Sdk() const { return sdkOwner.Get() ? sdk : nullptr; }

    void Start() override;
    void InitAds();
    void InterstitialTimerStartAndReset();
    void ShowInterstitial();
    bool ShowRewardAd(std::function<void()> rewardAction);
    // Registers LevelLoaded, whose handler does nothing; the hub's start-up does not call it.
    void Initialize();
    void LevelLoaded() {}
    // Restarts the show check; no event is wired to it.
    void RewardedOpen() { InterstitialTimerStartAndReset(); }
    // Consent allowed adverts and InitAds has run.
    bool AdsInitialized() const { return initialized; }

private:
    AdvertSdk* sdk = nullptr;
    Engine::Ref<Engine::Behaviour> sdkOwner;
    Engine::Subscription interstitialDisposable;
    Engine::Subscription bannerTimer;
    bool initialized = false;
};

} // namespace Vond::Ads
