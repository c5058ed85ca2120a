#pragma once
// The main menu's play tab: its start button leaves the menu for the next level.

#include "game/menus/Tab.hpp"

namespace Vond::Managers::Menu {

class MainTab : public Tab {
public:
    // Loads the level loader and unloads the menu; a second press before the
    // menu has gone does nothing (it would load a second level).
    void ButtonStart();
    bool Started() const { return started; }

private:
    bool started = false;
};

} // namespace Vond::Managers::Menu
