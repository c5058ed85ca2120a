#include "game/ads/InterstitialSdkManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/InterstitialAD.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Ads {

using Vond::Managers::MainManager;
using Vond::Managers::Events::Listener;

void InterstitialSdkManager::Initialized() {
    // Without adverts there is no gate to keep; its timer is not even started,
    // so a run without adverts runs exactly the timers it ran before adverts existed.
    if (AdsManager.Get()) {
        CloseGate();
    }
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::ShowRewardedVideo,
                  Listener::Of<&InterstitialSdkManager::ShowRewardedVideo>(this));
    bus->Register(EventTypes::BannerOpen, Listener::Of<&InterstitialSdkManager::BannerOpen>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&InterstitialSdkManager::LevelLoaded>(this));
}

void InterstitialSdkManager::ShowRewardedVideo() {
    Engine::Log::Info("ShowRewardedVideoCall");
}

void InterstitialSdkManager::LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* args) {
    ShowInterstitial(args);
}

void InterstitialSdkManager::ShowInterstitial(const Vond::Managers::Events::LevelLoadedArgs*) {
    Ads::AdsManager* ads = AdsManager.Get();
    if (!ads) {
        return; // no adverts in this run: nothing to decide, nothing to count
    }
    // A trace of the decision, at information level: it comes at every level load.
    Engine::Log::Info("ShowInterstitialCall");
    auto& store = Vond::Managers::SavedSettings::Store();
    if (store.GetInt(kFirstLevelKey, 0) == 0) {
        store.SetInt(kFirstLevelKey, 1);
        return; // a new player's first level comes without an advert
    }
    if (!interstitialShowCheck) {
        return;
    }
    InterstitialAD* format = ads->interstitial.Get();
    if (!format || !format->CheckInterStatus()) {
        return; // the gate stays open: the next level load tries again
    }
    MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::InterstitialOpen);
    CloseGate();
    ads->ShowInterstitial();
}

bool InterstitialSdkManager::ShowRewardedAd(std::function<void()> rewardAction) {
    Ads::AdsManager* ads = AdsManager.Get();
    return ads && ads->ShowRewardAd(std::move(rewardAction));
}

void InterstitialSdkManager::CloseGate() {
    interstitialShowCheck = false;
    // The gate only closes while open, so an earlier period's timer has always fired by now.
    Engine::Ref<InterstitialSdkManager> self(this);
    GetRuntime()
        .Get<Engine::Timers>()
        .After(InterstitialGapSeconds,
               [self] {
                   if (InterstitialSdkManager* manager = self.Get()) {
                       manager->interstitialShowCheck = true;
                   }
               })
        .EndWith(*this)
        .Detach();
}

} // namespace Vond::Ads
