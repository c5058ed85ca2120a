#pragma once
// The ad-unit identifiers of one format: a test pair and a production pair,
// one per platform. They are data (assets/ads/AdsSettings.json), never code.

#include <string>

namespace Vond::Ads {

struct AdUnitIds {
    std::string TestIDAndroid;
    std::string TestIDIos;
    std::string AdsIDAndroid;
    std::string AdsIDIos;
};

} // namespace Vond::Ads
