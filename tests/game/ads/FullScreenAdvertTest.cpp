// Both full-screen formats: the mute events are balanced whether the advert
// closes or fails to open, a new load follows, and a rewarded advert pays only
// when one was shown and watched through.

#include "AdsFixture.hpp"

#include "game/frame/currency/CoinRewarded.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/menus/WinPanel.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <optional>

namespace AdsTests {

using Engine::LogLevel;
using Vond::Managers::Events::EventRunner;
using Vond::Managers::Menu::WinPanel;

// Follows full-screen adverts from the request to the payment. The parameterised test boots with
// adverts, waits past the interstitial gate, asks for one format and takes it through closing or
// failing to open, comparing raised events, log lines and rewards. The plain tests cover a
// rewarded request with nothing loaded and two callers that pay coins, the win panel and
// CoinRewarded. Settings have to be changed before BootWithAds, which copies them into the advert
// setup.
struct ShowCase {
    const char* name;
    bool rewarded;
    bool failToOpen;
};

class FullScreen : public AdsFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(FullScreen, OpenAndCloseAreBalancedAndTheNextAdvertLoads) {
    const ShowCase& c = GetParam();
    const char* kLoading = c.rewarded ? "Loading the rewarded ad." : "Loading the interstitial ad.";
    std::optional<TestSupport::ExpectLog> failed;
    if (c.failToOpen) {
        settings.House.ShowError = "The advert could not be drawn";
        failed.emplace(LogLevel::Error, std::string(c.rewarded ? "Rewarded" : "Interstitial") +
                                            " ad failed to open full screen content with error : The advert "
                                            "could not be drawn");
    }
    // Marks the installation's first level load as already spent, because that load shows no
    // interstitial even with the gate open. The 71 s wait below then clears the 70 s gate.
    Store().SetInt("isFirstLevel", 1);
    BootWithAds();
    Seconds(71.0);
    raised.clear();
    int rewards = 0;
    if (c.rewarded) {
        ASSERT_TRUE(Schedule().ShowRewardedAd([&] { ++rewards; }));
    } else {
        LevelLoad();
    }
    const std::vector<std::string> opened = c.rewarded
                                                ? std::vector<std::string>{"InterstitialOpen", "ADSOpen"}
                                                : std::vector<std::string>{"InterstitialOpen", "ADSOpen"};
    EXPECT_EQ(AdEvents(), opened);
    if (c.failToOpen) {
        // The opening events are already raised by now although nothing could be drawn. The
        // failure arrives within these frames and has to bring the matching ADSClose, or the mute
        // would stay on.
        Frames(2);
        EXPECT_FALSE(Get("HouseAdvert").ActiveInHierarchy());
    } else {
        EXPECT_TRUE(Get("HouseAdvert").ActiveInHierarchy());
        EXPECT_FALSE(Get("AdCloseButton").ActiveInHierarchy()) << "no way out during the countdown";
        Service().CloseAdvert();
        Frames(2);
        EXPECT_TRUE(Get("HouseAdvert").ActiveInHierarchy()) << "a close during the countdown does nothing";
        WatchAndClose();
        EXPECT_FALSE(Get("HouseAdvert").ActiveInHierarchy());
    }
    std::vector<std::string> all = opened;
    all.push_back("ADSClose");
    EXPECT_EQ(AdEvents(), all);
    // These counts run from boot, while the raised events were cleared after the wait, so they
    // also rule out an advert during the 71 s.
    EXPECT_EQ(log.Count(LogLevel::Info, "ADSOpen"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "ADSClose"), 1);
    EXPECT_EQ(rewards, c.rewarded && !c.failToOpen ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Info, kLoading), 2) << "the first load and the one after the advert";
    // Longer than the fixture's 0.5 s load time, so the replacement advert has arrived.
    Seconds(1.0);
    EXPECT_TRUE(c.rewarded ? RewardedReady() : InterstitialReady());
}

INSTANTIATE_TEST_SUITE_P(Formats, FullScreen,
                         ::testing::Values(ShowCase{"InterstitialClosed", false, false},
                                           ShowCase{"InterstitialFailsToOpen", false, true},
                                           ShowCase{"RewardedClosed", true, false},
                                           ShowCase{"RewardedFailsToOpen", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ARewardedRequestWithNoneLoadedReturnsFalseRaisesNothingAndPaysNothing) {
    TestSupport::ExpectLog noFill(LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill.");
    settings.House.RewardedFillPercent = 0;
    BootWithAds();
    Seconds(1.0);
    raised.clear();
    bool paid = false;
    EXPECT_FALSE(Schedule().ShowRewardedAd([&] { paid = true; }));
    auto& button = Hub().Owner().CreateChild("Rewarded").AddComponent<Vond::Managers::CoinRewarded>();
    EXPECT_FALSE(button.GetRewarded());
    // Leaves time for a late payment or event to turn up before checking that there was none.
    Seconds(5.0);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AdsFixture, TheRewardedAdvertDoublesTheWinPanelsCoins) {
    BootWithAds();
    EnterLevel();
    EventRunner::LevelStart();
    SetScore(3, 1);
    EventRunner::LevelSuccess();
    Seconds(2.0);
    auto& win = *Get("WinPanel").GetComponent<WinPanel>();
    ASSERT_TRUE(Settled(&win));
    ASSERT_EQ(win.CalculateEarnedMoney(), 170);

    raised.clear();
    Click("DoubleRewardButton");
    EXPECT_FALSE(Get("DoubleRewardButton").ActiveInHierarchy()) << "one offer per win";
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"InterstitialOpen", "ADSOpen"}));
    // Well inside the fixture's 3 s rewarded countdown, so the advert is still running and the
    // multiplier must not have moved.
    Seconds(1.0);
    EXPECT_EQ(win.Multiplier, 1) << "nothing before the advert has been watched through";
    WatchAndClose();
    EXPECT_EQ(log.Count(LogLevel::Info, "Reward"), 1);
    Seconds(0.5);
    EXPECT_EQ(win.Multiplier, 2);
    Click("NextButton");
    // The 170 coins earned times the multiplier of 2.
    EXPECT_EQ(Coins(), 340);
}

TEST_F(AdsFixture, CoinRewardedPaysItsCoinsAfterTheAdvert) {
    BootWithAds();
    // One second covers the 0.5 s load and is far short of the 70 s gate, which holds back
    // interstitials but not a rewarded advert.
    Seconds(1.0);
    auto& button = Hub().Owner().CreateChild("Rewarded").AddComponent<Vond::Managers::CoinRewarded>();
    ASSERT_TRUE(button.GetRewarded());
    WatchAndClose();
    Seconds(0.5);
    EXPECT_EQ(Coins(), 250);
}

} // namespace AdsTests
