/*
 * Turns a format into a string literal, which needs no freeing; a value outside the enum gives
 * "?".
 */
#include "game/ads/AdFormat.hpp"

namespace Vond::Ads {

const char* AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    }
    return "?";
}

} // namespace Vond::Ads
