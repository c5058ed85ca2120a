#pragma once
// Shakes the match camera on the events its records name (a dunk, a ball
// landing, a serve strike...). Each record fires its own impulse source.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/camera/ShakeData.hpp"

#include <vector>

namespace Vond::Dunewave {

class ShakeController : public Engine::Behaviour {
public:
    // Editor data: do not add or remove records once registered.
    std::vector<ShakeData> ShakeDatas;

    void SetEvent();
    void Initialize() { SetEvent(); }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
};

} // namespace Vond::Dunewave
