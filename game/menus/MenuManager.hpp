#pragma once
// The in-match menus and panels. For now it only takes its place on the bus at
// start-up; the panels themselves are not built yet.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Managers::Menu {

class MenuManager : public Engine::Behaviour {
public:
    void Initialize();

    void LevelStart() {}
    void LevelSuccess() {}
    void LevelFail() {}
    void LevelRestart() {}
    void LevelFinish() {}
    void LoadingStart(const Vond::Managers::Events::BoolArgs*) {}
    void LoadingFinish() {}
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs*) {}

private:
    bool initialized = false;
};

} // namespace Vond::Managers::Menu
