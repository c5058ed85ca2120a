/*
 * Finds the hub through the current runtime and passes raises and registrations on to its event
 * bus.
 */
#include "game/match/detail/MatchBus.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Dunewave::detail {

Vond::Managers::MainManager* Hub() {
    if (!Engine::Runtime::HasCurrent()) {
        return nullptr;
    }
    return Engine::Runtime::Current().FindFirst<Vond::Managers::MainManager>(true);
}

Vond::Managers::Events::EventManager* Bus() {
    auto* hub = Hub();
    return hub ? hub->GetEventManager() : nullptr;
}

void Raise(EventTypes type, const Vond::Managers::Events::EventArgs* args) {
    if (auto* bus = Bus()) {
        bus->InvokeEvent(type, args);
    }
}

void Listen(std::vector<Vond::Managers::Events::ListenerHandle>& owner, EventTypes type,
            Vond::Managers::Events::Listener listener) {
    if (auto* bus = Bus()) {
        // Without a bus nothing is added to the vector and the caller is not told, so a listener
        // set up too early stays unregistered unless Listen is called again.
        owner.push_back(bus->Listen(type, listener, true));
    }
}

} // namespace Vond::Dunewave::detail
