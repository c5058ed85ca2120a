#pragma once
// Start-of-match control: shows the start screen once a level has loaded and
// raises LevelStart on the player's tap. So far only its start-up hook exists.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Dunewave {

class GameStartController : public Engine::Behaviour {
public:
    void Initialize();
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs*) {}
};

} // namespace Vond::Dunewave
