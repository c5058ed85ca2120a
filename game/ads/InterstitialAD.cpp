/*
 * Feeds one FullScreenSlot with interstitials and shows them on request. LoadLoadInterstitialAd
 * gives the slot a callback that leads back to itself, so a first call, made after SetSdk and
 * SetID, can lead to the later ones; ShowInterstitialAd only uses what is already loaded.
 */
#include "game/ads/InterstitialAD.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "game/ads/AdvertSdk.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads {

InterstitialAD::InterstitialAD()
    : interstitialAd(
          AdFormat::Interstitial,
          {"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
           "Interstitial ad loaded with response : ", "Interstitial Ad full screen content closed.",
           "Interstitial ad failed to open full screen content with error : "}) {}

void InterstitialAD::SetID(bool test) {
    adUnitId = test ? TestIDAndroid : AdsIDAndroid;
}

void InterstitialAD::LoadLoadInterstitialAd() {
    if (!sdk) {
        Engine::Log::Error("The interstitial format has no advertising SDK to load from");
        return;
    }
    Engine::Ref<InterstitialAD> self(this);
    // The callback may outlive this component, so it holds a Ref and does nothing once the
    // component is gone.
    interstitialAd.Load(*this, *sdk, adUnitId, [self] {
        if (InterstitialAD* format = self.Get()) {
            format->LoadLoadInterstitialAd();
        }
    });
}

bool InterstitialAD::CheckInterStatus() const {
    return interstitialAd.Ready();
}

void InterstitialAD::ShowInterstitialAd() {
    if (!CheckInterStatus()) {
        Engine::Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    // ADSOpen goes out before the SDK is asked to show, so it is raised even if the advert then
    // fails to open.
    Vond::Managers::MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::ADSOpen);
    Engine::Log::Info("Showing interstitial ad.");
    interstitialAd.Advert()->Show({});
}

} // namespace Vond::Ads
