#pragma once
// The team page of the main menu. The upgrades will live here; until they are
// built the page says so.

#include "game/menus/Tab.hpp"

namespace Vond::Managers::Menu {

class TeamTab : public Tab {};

} // namespace Vond::Managers::Menu
