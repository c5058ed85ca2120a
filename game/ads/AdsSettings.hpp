#pragma once
// Everything about adverts that is data: whether test identifiers are used,
// whether a banner shows, the identifiers, the schedule and the house advert
// service. Read from assets/ads/AdsSettings.json.

#include "game/ads/AdUnitIds.hpp"
#include "game/ads/HouseAdSettings.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vond::Ads {

struct AdsSettings {
    static constexpr const char* kFileName = "AdsSettings.json";

    bool TestAds = true;
    bool Banner = true;
    AdUnitIds Interstitial;
    AdUnitIds Rewarded;
    AdUnitIds BannerUnit;
    float InterstitialGapSeconds = 70.0f;       // game s between interstitials (and after start-up)
    float InterstitialShowCheckSeconds = 90.0f; // game s after initialisation until the show check opens
    float BannerDelaySeconds = 20.0f;           // game s after the SDK is ready until the banner loads
    HouseAdSettings House;

    // The settings in `text`, or none with the problem as "<file>: <field>: <what>" in `error`.
    static std::optional<AdsSettings> Parse(std::string_view text, const std::string& file,
                                            std::string* error);
    // The file in `folder`; logs the problem as an error line and returns none when it cannot be used.
    static std::optional<AdsSettings> Load(const std::filesystem::path& folder);
};

} // namespace Vond::Ads
