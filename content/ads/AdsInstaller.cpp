/*
 * Builds the advert layer as children of the hub object. Settings come from the run's setup or the
 * ads folder and are copied into the manager, its three formats and the house service, which is
 * then plugged into the manager. Last it links the hub's interstitial schedule and the win panels
 * to that layer; a MainManager or menu not yet in place when it runs is passed over without a
 * message.
 */
#include "content/ads/AdsInstaller.hpp"

#include "content/ads/detail/AdScreens.hpp"
#include "content/menus/MainMenuScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/AdsSetup.hpp"
#include "game/ads/BannerAD.hpp"
#include "game/ads/HouseAdSdk.hpp"
#include "game/ads/InterstitialAD.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/ads/RewardAD.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/WinPanel.hpp"

namespace Vond::Content {

using namespace Vond::Ads;

namespace {

// A template, because it needs just the same four id fields on each format, not a shared base.
template <typename Format> void SetUnits(Format& format, const AdUnitIds& ids) {
    format.TestIDAndroid = ids.TestIDAndroid;
    format.TestIDIos = ids.TestIDIos;
    format.AdsIDAndroid = ids.AdsIDAndroid;
    format.AdsIDIos = ids.AdsIDIos;
}

} // namespace

void InstallAds(Engine::Object& hubObject) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    AdsSetup& setup = runtime.Get<AdsSetup>();
    if (!setup.Enabled) {
        return;
    }
    // Settings already held by the setup win; the file is read only when there are none.
    std::optional<AdsSettings> settings = setup.Settings;
    if (!settings) {
        settings = AdsSettings::Load(runtime.Get<Vond::Managers::AssetRoot>().Folder("ads"));
        if (!settings) {
            return; // the loader said why; the app checks the file before it starts
        }
    }
    Engine::Object& adsObject = hubObject.CreateChild("AdsManager");
    auto& ads = adsObject.AddComponent<AdsManager>();
    ads.TestAds = settings->TestAds;
    ads.Banner = settings->Banner;
    ads.InterstitialShowCheckSeconds = settings->InterstitialShowCheckSeconds;
    ads.BannerDelaySeconds = settings->BannerDelaySeconds;
    SetUnits(adsObject.CreateChild("InterstitialAD").AddComponent<InterstitialAD>(), settings->Interstitial);
    SetUnits(adsObject.CreateChild("RewardAD").AddComponent<RewardAD>(), settings->Rewarded);
    SetUnits(adsObject.CreateChild("BannerAD").AddComponent<BannerAD>(), settings->BannerUnit);

    Engine::Object& serviceObject = adsObject.CreateChild("HouseAds");
    auto& service = serviceObject.AddComponent<HouseAdSdk>();
    service.Settings = settings->House;
    service.Screens = detail::BuildAdScreens(serviceObject, service);
    service.ConsentScene = kMainMenuSceneName; // never over a level's start screen
    // Handed over last, once the service holds its settings, screens and consent scene.
    ads.SetSdk(service);

    if (auto* hub = hubObject.GetComponent<Vond::Managers::MainManager>()) {
        if (InterstitialSdkManager* schedule = hub->GetInterstitialSdkManager()) {
            schedule->AdsManager.Reset(&ads);
            schedule->InterstitialGapSeconds = settings->InterstitialGapSeconds;
        }
    }
    // Children without a MenuManager are passed over. The cast also gives null for a missing
    // success panel or one of another type, so only a WinPanel gets the button.
    for (const auto& child : hubObject.Children()) {
        auto* menus = child->GetComponent<Vond::Managers::Menu::MenuManager>();
        if (auto* win =
                menus ? dynamic_cast<Vond::Managers::Menu::WinPanel*>(menus->SuccessPanel()) : nullptr) {
            detail::AddDoubleRewardButton(*win);
        }
    }
}

} // namespace Vond::Content
