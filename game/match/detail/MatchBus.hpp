#pragma once
// The hub's event bus as the match reaches it; none before the hub has started
// (a match scene built on its own in a tool), in which case raises are dropped.

#include "game/frame/events/EventManager.hpp"

namespace Vond::Managers {
class MainManager;
}

namespace Vond::Dunewave::detail {

// The hub of the loaded manager scene, if any (never created on demand).
Vond::Managers::MainManager* Hub();
Vond::Managers::Events::EventManager* Bus();
void Raise(EventTypes type, const Vond::Managers::Events::EventArgs* args = nullptr);
// Registers with automatic removal: match listeners go when the level ends.
void Listen(EventTypes type, Vond::Managers::Events::Listener listener);

} // namespace Vond::Dunewave::detail
