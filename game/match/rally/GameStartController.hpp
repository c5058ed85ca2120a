#pragma once
// Start-of-match control on the hub: shows the start screen once a level has
// loaded and starts the level (GameManager::StartLevel, the one start path) on
// the player's first tap, click, start key or gamepad button; further presses
// are ignored until the next level loads.
//
// The start screen (`Tutorial`) belongs to the level: its full-screen control
// sits over the match's joystick, so the touch that starts the level is the
// start screen's alone and never reaches the joystick. Keys count only while
// the start screen is the frontmost thing on the screen (a pause panel over it
// takes them instead).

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

    // Listens to LevelLoaded and LevelStart for the whole run (no automatic removal).
    void Initialize();
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* args);
    // Bound to the start screen's control.
    void StartClick();

    void Update() override;

private:
    // However the level started (this control, the frame's touch control, or at
    // once), the start screen goes and later presses start nothing.
    void LevelStarted();
    bool StartKeyPressed() const;
    bool ScreenInFront(const Engine::Object& screen) const;
};

} // namespace Vond::Dunewave
