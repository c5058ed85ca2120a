// The advert settings file: the shipped one is whole, and a broken one names
// the file and the field.

#include "game/ads/AdsSettings.hpp"

#include <gtest/gtest.h>

namespace AdsTests {

using Vond::Ads::AdsSettings;

// Starts from one complete settings text that parses, then breaks it one edit at a time. Each case
// swaps a single piece of that text, and the parser must return nothing and report an error that
// starts with the file name and the path of the field at fault. The cases cover wrong types,
// unknown and missing fields, numbers out of range and malformed JSON.
TEST(AdsSettings, ABrokenFileNamesItsField) {
    const std::string good = R"({
      "TestAds": false, "Banner": true, "InterstitialGapSeconds": 70, "InterstitialShowCheckSeconds": 90,
      "BannerDelaySeconds": 20,
      "Interstitial": {"TestIDAndroid": "ti", "TestIDIos": "tj", "AdsIDAndroid": "pi", "AdsIDIos": "pj"},
      "Rewarded": {"TestIDAndroid": "tr", "TestIDIos": "ts", "AdsIDAndroid": "pr", "AdsIDIos": "ps"},
      "BannerUnit": {"TestIDAndroid": "tb", "TestIDIos": "tc", "AdsIDAndroid": "pb", "AdsIDIos": "pc"},
      "House": {"LoadSeconds": 1, "InterstitialFillPercent": 100, "RewardedFillPercent": 50,
                "BannerFillPercent": 0, "ConsentUpdateError": "", "ConsentFormError": "", "ShowError": "",
                "InterstitialCountdownSeconds": 5, "RewardedCountdownSeconds": 15, "FillSeed": 3}
    })";
    std::string error;
    std::optional<AdsSettings> parsed = AdsSettings::Parse(good, "AdsSettings.json", &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_FALSE(parsed->TestAds);
    EXPECT_EQ(parsed->Rewarded.AdsIDAndroid, "pr");
    EXPECT_EQ(parsed->House.RewardedFillPercent, 50);
    EXPECT_EQ(parsed->House.FillSeed, 3u);

    // The from text must match the JSON above character for character, and only its first
    // occurrence is replaced. The value pb is what picks out BannerUnit, since the other two units
    // have an AdsIDAndroid key as well.
    struct Case {
        std::string from, to, error;
    } cases[] = {
        {"\"Banner\": true", "\"Banner\": 1", "AdsSettings.json: Banner: "},
        {"\"Banner\": true,", "\"Banner\": true, \"Banners\": true,",
         "AdsSettings.json: Banners: unknown field"},
        {"\"RewardedFillPercent\": 50", "\"RewardedFillPercent\": 101",
         "AdsSettings.json: House.RewardedFillPercent: "},
        {"\"AdsIDAndroid\": \"pb\", ", "", "AdsSettings.json: BannerUnit.AdsIDAndroid: missing"},
        {"\"LoadSeconds\": 1", "\"LoadSeconds\": -1", "AdsSettings.json: House.LoadSeconds: "},
        {"\"InterstitialGapSeconds\": 70", "\"InterstitialGapSeconds\": \"70\"",
         "AdsSettings.json: InterstitialGapSeconds: "},
        {"{\"TestIDAndroid\": \"tr\"", "{\"TestIDAndroid\": \"tr\", \"Extra\": 1",
         "AdsSettings.json: Rewarded.Extra: "},
        {"}\n    }", "}", "AdsSettings.json: (file): not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // Emptied so that a message left by the previous case cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(AdsSettings::Parse(text, "AdsSettings.json", &error)) << c.to;
        // Searching backwards from position 0 can match only at the start, so a case fixes the
        // prefix and leaves the wording after it free.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

} // namespace AdsTests
