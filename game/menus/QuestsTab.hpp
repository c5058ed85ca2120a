#pragma once
// The quests page of the main menu: a "coming soon" card; the game has no quests yet.

#include "game/menus/Tab.hpp"

class QuestsTab : public Tab {};
