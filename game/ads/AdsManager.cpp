/*
 * Takes the game from the consent questions to loaded adverts through a chain of callbacks. Start
 * asks for the consent info, its reply asks for the form, and the form's reply can lead to
 * InitAds, which hands the SDK and the identifiers to the formats before it starts the SDK.
 * Loading waits for the SDK's own callback. SetSdk has to come before Start, since without an SDK
 * Start logs an error and asks nothing.
 */
#include "game/ads/AdsManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"
#include "game/ads/AdvertSdk.hpp"
#include "game/ads/BannerAD.hpp"
#include "game/ads/InterstitialAD.hpp"
#include "game/ads/RewardAD.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads {

using Vond::Managers::Events::Listener;

void AdsManager::Start() {
    AdvertSdk* ads = Sdk();
    if (!ads) {
        Engine::Log::Error("AdsManager has no advertising SDK; no adverts this run");
        return;
    }
    // The replies may come after the manager or its SDK is gone, so each callback holds a Ref and
    // looks both up again instead of keeping raw pointers.
    Engine::Ref<AdsManager> self(this);
    ads->RequestConsentInfoUpdate([self](const std::optional<std::string>& error) {
        AdsManager* manager = self.Get();
        if (!manager || !manager->Sdk()) {
            return;
        }
        if (error) {
            Engine::Log::Error(*error);
            return; // adverts stay off for this run
        }
        manager->Sdk()->LoadAndShowConsentFormIfRequired([self](const std::optional<std::string>& formError) {
            AdsManager* m = self.Get();
            if (!m || !m->Sdk()) {
                return;
            }
            if (formError) {
                Engine::Log::Error(*formError);
                Engine::Log::Info("InitAds-- Error");
                m->InitAds();
            } else if (m->Sdk()->CanRequestAds()) {
                Engine::Log::Info("InitAds-- Consent has been gathered");
                m->InitAds();
            } // else the player said no: no adverts this run
        });
    });
}

void AdsManager::InitAds() {
    interstitial.Reset(Owner().GetComponentInChildren<InterstitialAD>(true));
    reward.Reset(Owner().GetComponentInChildren<RewardAD>(true));
    bannerAD.Reset(Owner().GetComponentInChildren<BannerAD>(true));
    // All three formats are needed: with one missing, nothing below runs, so the SDK is not
    // initialised and AdsInitialized does not become true.
    if (!interstitial || !reward || !bannerAD) {
        Engine::Log::Error("AdsManager is missing an advert format among its children");
        return;
    }
    AdvertSdk* ads = Sdk();
    interstitial->SetSdk(ads);
    reward->SetSdk(ads);
    bannerAD->SetSdk(ads);
    interstitial->SetID(TestAds);
    reward->SetID(TestAds);
    bannerAD->SetID(TestAds);
    // Set before the SDK answers, so a true AdsInitialized does not mean that an advert has
    // loaded.
    initialized = true;
    Engine::Ref<AdsManager> self(this);
    ads->Initialize([self] {
        AdsManager* m = self.Get();
        if (!m) {
            return;
        }
        m->interstitial->LoadLoadInterstitialAd();
        m->reward->LoadRewardedAd();
        if (m->Banner) {
            m->bannerTimer = m->GetRuntime()
                                 .Get<Engine::Timers>()
                                 .After(m->BannerDelaySeconds,
                                        [self] {
                                            if (AdsManager* later = self.Get(); later && later->bannerAD) {
                                                later->bannerAD->LoadAd();
                                            }
                                        })
                                 .EndWith(*m);
        }
    });
    InterstitialTimerStartAndReset();
}

void AdsManager::InterstitialTimerStartAndReset() {
    Engine::Log::Info("InterTimerReset");
    InterstitialShowCheck = false;
    // Without the cancel an older timer would still set the flag: with 90 seconds, a start at 0
    // and a reset at 60, it would turn true at 90 instead of 150.
    interstitialDisposable.Cancel();
    Engine::Ref<AdsManager> self(this);
    interstitialDisposable = GetRuntime()
                                 .Get<Engine::Timers>()
                                 .After(InterstitialShowCheckSeconds,
                                        [self] {
                                            if (AdsManager* m = self.Get()) {
                                                m->InterstitialShowCheck = true;
                                            }
                                        })
                                 .EndWith(*this);
}

void AdsManager::ShowInterstitial() {
    if (InterstitialAD* format = interstitial.Get()) {
        format->ShowInterstitialAd();
    }
}

// False when the reward format is not there, and then rewardAction is dropped without being
// called; otherwise the format's own answer.
bool AdsManager::ShowRewardAd(std::function<void()> rewardAction) {
    RewardAD* format = reward.Get();
    return format && format->ShowRewardedAd(std::move(rewardAction));
}

void AdsManager::Initialize() {
    // The hub and its event manager must exist before this call.
    Vond::Managers::MainManager::Instance()->GetEventManager()->Register(
        EventTypes::LevelLoaded, Listener::Of<&AdsManager::LevelLoaded>(this));
}

} // namespace Vond::Ads
