#pragma once
// Whether this run shows adverts, decided once before "ManagerScene" is
// built. Off unless someone turns it on: tests, headless runs and the
// autopilot get a game without adverts (nothing waits on a consent dialog or a
// close button), and the app turns it on for a player at the window.

#include "engine/core/System.hpp"
#include "game/ads/AdsSettings.hpp"

#include <optional>

namespace Engine {
class Runtime;
}

namespace Vond::Ads {

class AdsSetup : public Engine::System {
public:
    explicit AdsSetup(Engine::Runtime&) {}

    bool Enabled = false;
    // Settings to use instead of assets/ads/AdsSettings.json (tests drive every path with these).
    std::optional<AdsSettings> Settings;
};

} // namespace Vond::Ads
