#pragma once
// The leaderboard: a panel with nothing of its own beyond the fade, until
// there are other players' results to list.

#include "game/menus/PanelManager.hpp"

namespace Vond::Managers::Menu {

class LeaderboardPanel : public PanelManager {};

} // namespace Vond::Managers::Menu
