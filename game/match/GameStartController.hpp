#pragma once
// Start-of-match control on the hub: shows the start screen once a level has
// loaded and raises LevelStart on the player's first tap; further taps are
// ignored until the next level loads.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class GameStartController : public Engine::Behaviour {
public:
    bool StartGame = false;               // the current level has been started from its start screen
    Engine::Ref<Engine::Object> Tutorial; // the start screen or tutorial overlay

    // Listens to LevelLoaded for the whole run (no automatic removal).
    void Initialize();
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* args);
    // Bound to the start screen's control.
    void StartClick();
};

} // namespace Vond::Dunewave
