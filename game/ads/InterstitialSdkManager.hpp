#pragma once
// Interstitial scheduling. For now it only takes its place on the bus; no
// advert is shown until the advertising layer is built.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Ads {

class InterstitialSdkManager : public Engine::Behaviour {
public:
    void Initialized();
    void ShowRewardedVideo() {}
    void BannerOpen() {}
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs*) {}
    // A rewarded advert was asked for; without an advert layer none can play.
    bool ShowRewardedAd() { return false; }
};

} // namespace Vond::Ads
