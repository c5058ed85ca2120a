#pragma once
// The hub's event bus as the match reaches it; none before the hub has started
// (a match scene built on its own in a tool), in which case raises are dropped.

#include "game/frame/events/EventManager.hpp"

#include <vector>

namespace Vond::Managers {
class MainManager;
}

namespace Vond::Dunewave::detail {

// The hub of the loaded manager scene, if any (never created on demand).
Vond::Managers::MainManager* Hub();
Vond::Managers::Events::EventManager* Bus();
void Raise(EventTypes type, const Vond::Managers::Events::EventArgs* args = nullptr);
// Registers with automatic removal, held by `owner` (a member of the listener's
// object): match listeners go when the level ends, or with their object if it goes first.
void Listen(std::vector<Vond::Managers::Events::ListenerHandle>& owner, EventTypes type,
            Vond::Managers::Events::Listener listener);

} // namespace Vond::Dunewave::detail
