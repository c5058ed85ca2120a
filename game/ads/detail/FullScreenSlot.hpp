#pragma once
// The advert an interstitial or rewarded format holds, and its load cycle:
// destroy the old one, load, keep what arrives, and load again once it closes
// or fails to open. The two formats differ only in their log texts.

#include "game/ads/AdFormat.hpp"
#include "game/ads/FullScreenAdvert.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Behaviour;
}

namespace Vond::Ads {
class AdvertSdk;
}

namespace Vond::Ads::detail {

struct FullScreenMessages {
    const char* loading;    // before a load
    const char* loadFailed; // error line, followed by the error text
    const char* loaded;     // followed by the response information
    const char* closed;     // the player closed it
    const char* openFailed; // error line, followed by the error text
};

class FullScreenSlot {
public:
    FullScreenSlot(AdFormat format, FullScreenMessages messages) : format(format), messages(messages) {}

    // Loads a fresh advert for `adUnitId`; `reload` starts the next load after a
    // close or a failed show. Callbacks that come after `owner` is gone are dropped.
    void Load(Engine::Behaviour& owner, AdvertSdk& sdk, const std::string& adUnitId,
              std::function<void()> reload);
    // Loaded and showable.
    bool Ready() const { return advert && advert->CanShowAd(); }
    FullScreenAdvert* Advert() const { return advert.get(); }

private:
    AdFormat format;
    FullScreenMessages messages;
    std::shared_ptr<FullScreenAdvert> advert;
    std::uint64_t generation = 0; // answers to an older load than the last are stale
};

} // namespace Vond::Ads::detail
