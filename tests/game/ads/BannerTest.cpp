// The banner strip: loaded 20 s after the advert service is ready, and only
// when the settings ask for a banner.

#include "AdsFixture.hpp"

#include "game/ads/BannerAD.hpp"

namespace AdsTests {

using Engine::LogLevel;

class Banner : public AdsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Banner, ComesTwentySecondsAfterTheServiceIsReadyOnlyWhenOn) {
    const bool on = GetParam();
    settings.Banner = on;
    BootWithAds();
    Seconds(19.5);
    EXPECT_FALSE(Service().BannerShown());
    EXPECT_FALSE(Ads().bannerAD->HasBannerView());
    Seconds(1.5); // 20 s, then the service's load time
    EXPECT_EQ(Ads().bannerAD->HasBannerView(), on);
    EXPECT_EQ(Service().BannerShown(), on);
    EXPECT_EQ(Get("BannerStrip").ActiveInHierarchy(), on);
    Seconds(60.0);
    EXPECT_EQ(log.Count(LogLevel::Info, "Creating banner view"), on ? 1 : 0) << "one banner, never more";
    EXPECT_EQ(Ads().bannerAD->AdUnitId(), settings.BannerUnit.TestIDAndroid);
    if (on) {
        Ads().bannerAD->DestroyBannerView();
        EXPECT_FALSE(Service().BannerShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, Banner, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

} // namespace AdsTests
