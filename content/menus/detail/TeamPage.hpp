#pragma once
// The main menu's Team page: one card per upgrade with its buy button.

#include "engine/core/Object.hpp"

namespace Vond::Managers::Menu {
class TeamTab;
}

namespace Vond::Content::MenuKit {

// The cards take the hub's upgrade tables; without a hub they stay blank.
Vond::Managers::Menu::TeamTab& BuildTeamPage(Engine::Object& page);

} // namespace Vond::Content::MenuKit
