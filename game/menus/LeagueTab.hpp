#pragma once
// The league page of the main menu: a "coming soon" card until the league table is shown here.

#include "game/menus/Tab.hpp"

class LeagueTab : public Tab {};
