#pragma once
// The league page of the main menu: a "coming soon" card until the league table is shown here.

#include "game/menus/Tab.hpp"

namespace Vond::Managers::Menu {

class LeagueTab : public Tab {};

} // namespace Vond::Managers::Menu
