#pragma once
// The level counter and level start. So far it takes its place on the bus at
// start-up; the level flow itself is not built yet.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Managers {

class GameManager : public Engine::Behaviour {
public:
    void Initialize();
    void LoadLevel() {}
    void LevelSuccess() {}
    void LevelLoaded(const Events::LevelLoadedArgs*) {}
};

} // namespace Vond::Managers
