#pragma once
// The main menu's League page: the player's league table on a card.

#include "engine/core/Object.hpp"

namespace Vond::Managers::Menu {
class LeagueTab;
}

namespace Vond::Content::MenuKit {

Vond::Managers::Menu::LeagueTab& BuildLeaguePage(Engine::Object& page);

} // namespace Vond::Content::MenuKit
