#pragma once
// The hub's start-up steps that belong to the managers above the frame (menus, analytics,
// league, the match's start screen, interstitials). The hub holds those managers but may
// not call them, so the builder of "ManagerScene" hands over an implementation that does;
// MainManager::Initialize runs each step at its place in the start-up order, which is the
// order of the managers' listeners on the bus.

#include "game/frame/prefs/SavedValueCheck.hpp"

namespace Vond::Managers {

class MainManager;

class HubStartUp {
public:
    virtual ~HubStartUp() = default;

    // The saved values the managers above the frame read, checked with the frame's own.
    virtual SavedValueCheck::Rules SavedValueRules() const = 0;
    // Before any manager starts: hands the in-match screen hub of the loaded scenes to `hub`.
    virtual void FindMenus(MainManager& hub) = 0;
    virtual void StartMenus(MainManager& hub) = 0;         // after the settings
    virtual void StartSdk(MainManager& hub) = 0;           // after the menus, before the pools
    virtual void StartLeague(MainManager& hub) = 0;        // after the input manager
    virtual void StartGameStart(MainManager& hub) = 0;     // after the league
    virtual void StartInterstitials(MainManager& hub) = 0; // last, before the main menu loads

protected:
    HubStartUp() = default;
    HubStartUp(const HubStartUp&) = default;
    HubStartUp& operator=(const HubStartUp&) = default;
};

} // namespace Vond::Managers
