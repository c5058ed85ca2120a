#pragma once
// The game with its menus and the tiny stand-in match (MenuFixture), with the
// advert layer turned on: the shipped advert settings, except a short load
// time and short countdowns so a test waits little real time.

#include "../menus/MenuFixture.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/ads/AdsSetup.hpp"
#include "game/ads/HouseAdSdk.hpp"
#include "game/ads/InterstitialAD.hpp"
#include "game/ads/InterstitialSdkManager.hpp"
#include "game/ads/RewardAD.hpp"
#include "game/frame/audio/AssetRoot.hpp"

namespace AdsTests {

using Vond::Ads::AdsManager;
using Vond::Ads::AdsSettings;
using Vond::Ads::HouseAdSdk;
using Vond::Ads::InterstitialSdkManager;

struct AdsFixture : MenusTest::MenuFixture {
    AdsSettings settings;

    void SetUp() override {
        MenuFixture::SetUp();
        std::optional<AdsSettings> shipped =
            AdsSettings::Load(runtime.Get<Vond::Managers::AssetRoot>().Folder("ads"));
        ASSERT_TRUE(shipped.has_value());
        settings = *shipped;
        settings.House.LoadSeconds = 0.5f;
        settings.House.InterstitialCountdownSeconds = 2.0f;
        settings.House.RewardedCountdownSeconds = 3.0f;
    }
    // Boots with `settings`; `consent`: the stored answer (-1: never asked).
    void BootWithAds(int consent = 1) {
        if (consent >= 0) {
            Store().SetInt(HouseAdSdk::kConsentKey, consent);
        }
        auto& setup = runtime.Get<Vond::Ads::AdsSetup>();
        setup.Enabled = true;
        setup.Settings = settings;
        Boot();
    }
    AdsManager& Ads() { return *runtime.FindFirst<AdsManager>(true); }
    HouseAdSdk& Service() { return *runtime.FindFirst<HouseAdSdk>(true); }
    InterstitialSdkManager& Schedule() { return *Hub().GetInterstitialSdkManager(); }
    // A level load as the schedule sees it.
    void LevelLoad() { Schedule().LevelLoaded(nullptr); }
    // The formats are found when adverts initialise; before that (or without consent) none is ready.
    bool InterstitialReady() { return Ads().interstitial && Ads().interstitial->CheckInterStatus(); }
    bool RewardedReady() { return Ads().reward && Ads().reward->GetRewardedStatus(); }
    // The events raised since `from`, of the advert flow only.
    std::vector<std::string> AdEvents(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < raised.size(); ++i) {
            if (raised[i] == "ADSOpen" || raised[i] == "ADSClose" || raised[i] == "InterstitialOpen") {
                out.push_back(raised[i]);
            }
        }
        return out;
    }
    // Waits out the countdown and presses the close button as a player does.
    void WatchAndClose() {
        ASSERT_TRUE(SecondsUntil([&] { return Get("AdCloseButton").ActiveInHierarchy(); }, 20.0));
        Click("AdCloseButton");
        Frames(1); // the closing is delivered on the next frame
    }
};

} // namespace AdsTests
