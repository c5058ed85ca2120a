#pragma once
// The three advert formats the game shows.

namespace Vond::Ads {

enum class AdFormat { Interstitial, Rewarded, Banner };

// "interstitial", "rewarded", "banner": the names in the advert settings file and in log lines.
const char* AdFormatName(AdFormat format);

} // namespace Vond::Ads
