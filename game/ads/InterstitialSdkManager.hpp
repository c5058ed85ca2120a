#pragma once
// Decides when an interstitial is shown: at a level load, never at the very
// first level load of an installation, and at most once per gate period (70 s
// of game time, the first starting at the hub's start-up). It is also the
// way in for the rewarded buttons. Without adverts in this run (no AdsManager)
// it decides nothing and no rewarded advert plays.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/frame/events/EventArgs.hpp"

#include <functional>

namespace Vond::Ads {

class AdsManager;

class InterstitialSdkManager : public Engine::Behaviour {
public:
    static constexpr const char* kFirstLevelKey = "isFirstLevel"; // int, 1 once a level has loaded

    Engine::Ref<Ads::AdsManager> AdsManager; // none: this run shows no adverts
    float InterstitialGapSeconds = 70.0f;    // game s the gate stays closed

    // Hub start-up: closes the gate for its first period and takes its place on the bus.
    void Initialized();
    void ShowRewardedVideo();
    void BannerOpen() {}
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* args);
    void ShowInterstitial(const Vond::Managers::Events::LevelLoadedArgs* args);
    // Asks for a rewarded advert whose reward runs `rewardAction`; false when
    // none could be shown (the action then never runs).
    bool ShowRewardedAd(std::function<void()> rewardAction);
    // A rewarded advert with nothing to pay.
    bool ShowRewardedAd() { return ShowRewardedAd(std::function<void()>()); }
    // The gate: true while an interstitial may be shown.
    bool InterstitialShowCheck() const { return interstitialShowCheck; }

private:
    void CloseGate();

    bool interstitialShowCheck = false;
};

} // namespace Vond::Ads
