// When an interstitial comes: at a level load, never at an installation's
// first, at most once per 70 s of game time, and only when one is loaded.

#include "AdsFixture.hpp"

#include "tests/support/main/ExpectLog.hpp"

namespace AdsTests {

using Engine::LogLevel;

TEST_F(AdsFixture, TheFirstLevelLoadOfAnInstallationShowsNothingEvenWithTheGateOpen) {
    BootWithAds();
    Seconds(71.0);
    ASSERT_TRUE(Schedule().InterstitialShowCheck());
    ASSERT_TRUE(InterstitialReady());
    raised.clear();

    EnterLevel(); // through the menu, as a player's first level
    EXPECT_TRUE(Loaded("DeveloperTavik"));
    EXPECT_EQ(Store().GetInt("isFirstLevel", 0), 1);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_FALSE(Get("HouseAdvert").ActiveInHierarchy());
    EXPECT_TRUE(Schedule().InterstitialShowCheck()) << "the gate waits for the next level load";

    LevelLoad();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"InterstitialOpen", "ADSOpen"}));
    EXPECT_TRUE(Get("HouseAdvert").ActiveInHierarchy());
}

TEST_F(AdsFixture, TheGateKeepsInterstitialsSeventySecondsApart) {
    Store().SetInt("isFirstLevel", 1);
    BootWithAds();
    Seconds(69.0);
    ASSERT_TRUE(InterstitialReady());
    LevelLoad();
    EXPECT_TRUE(AdEvents().empty()) << "no interstitial in a run's first 70 s";
    Seconds(1.5);
    LevelLoad();
    ASSERT_EQ(AdEvents(), (std::vector<std::string>{"InterstitialOpen", "ADSOpen"}));
    WatchAndClose();
    Seconds(1.0); // the next advert has loaded
    ASSERT_TRUE(InterstitialReady());

    raised.clear();
    Seconds(30.0 - 2.0 - 1.0 - 2.0 / 60.0); // 30 s after the show
    LevelLoad();
    EXPECT_TRUE(AdEvents().empty()) << "30 s after an interstitial";
    Seconds(38.0);
    LevelLoad();
    EXPECT_TRUE(AdEvents().empty()) << "68 s after an interstitial";
    Seconds(2.5);
    LevelLoad();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"InterstitialOpen", "ADSOpen"})) << "past 70 s";
}

TEST_F(AdsFixture, ALevelLoadWithTheGateOpenAndNothingLoadedKeepsTheGateOpen) {
    TestSupport::ExpectLog noFill(LogLevel::Error,
                                  "interstitial ad failed to load an ad with error : No fill.");
    settings.House.InterstitialFillPercent = 0;
    Store().SetInt("isFirstLevel", 1);
    BootWithAds();
    Seconds(71.0);
    ASSERT_TRUE(Schedule().InterstitialShowCheck());
    ASSERT_FALSE(InterstitialReady());
    for (int load = 0; load < 2; ++load) {
        LevelLoad();
        EXPECT_TRUE(Schedule().InterstitialShowCheck());
        Seconds(1.0);
    }
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(noFill.Seen(), 1) << "a failed load is not retried until something asks";
    EXPECT_EQ(log.Count(LogLevel::Info, "ShowInterstitialCall"), 2);
}

// Asked for directly while none is loaded, the format says so and shows nothing.
TEST_F(AdsFixture, AnInterstitialAskedForWithNoneLoadedLogsAndShowsNothing) {
    TestSupport::ExpectLog notReady(LogLevel::Error, "Interstitial ad is not ready yet.");
    settings.House.LoadSeconds = 5.0f;
    BootWithAds();
    Ads().ShowInterstitial();
    EXPECT_TRUE(AdEvents().empty());
}

} // namespace AdsTests
