#pragma once
// The quests page of the main menu: a "coming soon" card; the game has no quests yet.

#include "game/menus/Tab.hpp"

namespace Vond::Managers::Menu {

class QuestsTab : public Tab {};

} // namespace Vond::Managers::Menu
