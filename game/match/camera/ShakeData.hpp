#pragma once
// One camera shake bound to one event: each raise of EventType fires the
// impulse source once.

#include "engine/camera/ImpulseSource.hpp"
#include "engine/core/Ref.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <vector>

namespace Vond::Dunewave {

struct ShakeData {
    EventTypes EventType = EventTypes::PlayerDunk;
    Engine::Ref<Engine::ImpulseSource> ImpulseSource;

    // Registers with automatic removal, held in `listeners` (the controller's). The
    // record must stay where it is while registered (the bus keeps its address).
    void RegisterToEvent(std::vector<Vond::Managers::Events::ListenerHandle>& listeners);
    void Fire();
};

} // namespace Vond::Dunewave
