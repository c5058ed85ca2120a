#pragma once
// How the game's own advert service behaves: how long a load takes, how often
// a request is filled, which steps fail, and how long a full-screen advert
// keeps its close button back. Tests set these to drive every path.

#include <cstdint>
#include <string>

namespace Vond::Ads {

struct HouseAdSettings {
    float LoadSeconds = 1.0f;                  // real seconds from a load request to its answer
    int InterstitialFillPercent = 100;         // % of interstitial requests filled (0 = none)
    int RewardedFillPercent = 100;             // % of rewarded requests filled
    int BannerFillPercent = 100;               // % of banner requests filled
    std::string ConsentUpdateError;            // non-empty: the consent update fails with this text
    std::string ConsentFormError;              // non-empty: the consent form fails with this text
    std::string ShowError;                     // non-empty: full-screen adverts fail to open with this text
    float InterstitialCountdownSeconds = 5.0f; // real seconds before an interstitial can be closed
    float RewardedCountdownSeconds = 15.0f;    // real seconds a rewarded advert runs before it pays
    std::uint32_t FillSeed = 1;                // seeds the fill draws, apart from the game's random source
};

} // namespace Vond::Ads
