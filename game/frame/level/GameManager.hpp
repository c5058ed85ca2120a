#pragma once
// The level counter and the start of each level, in the manager scene. It reloads
// the level on restart and finish, counts wins (rebuilding the play order at the
// end of each pass), and on LevelLoaded initialises the level's behaviours and
// starts the level on the first touch (or at once without a control scheme); then
// the level's registry (a LevelRegistry, the match's) wires the level up.
//
// Starting a level has one path, StartLevel: the level flow's own start (at once,
// or on the frame control's first touch through StartGame) and the start
// screen's tap, click, start key or gamepad button (GameStartController) all go
// through it. It drops the waiting first-touch start, so a level starts once,
// and raises LevelStart.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"

#include <cstdint>
#include <functional>

namespace Vond::Managers {

class GameManager : public Engine::Behaviour {
public:
    static constexpr const char* kLevelLoaderScene = "LevelLoaderScene";
    static constexpr const char* kMainMenuScene = "GameMainMenu";

    // Copied from the last LevelLoaded record.
    std::int32_t TutorialLevelCount = 0;
    std::int32_t TotalLevelCount = 0;
    bool Shuffle = false;

    // Whether the main menu is up; the menus may set a sharper test. Without
    // one the menu counts as present while its scene "GameMainMenu" is loaded.
    std::function<bool()> mainMenuPresent;

    // Registers LoadLevel on LevelRestart and LevelFinish, then LevelSuccess,
    // LevelLoaded and LevelStart, for the whole run.
    void Initialize();
    // Loads "LevelLoaderScene" beside the others.
    void LoadLevel();
    void LevelLoaded(const Events::EventArgs* args);
    // Saves "Level" + 1 and rebuilds "LevelList" when a pass ends.
    void LevelSuccess();
    // Listens to the first OnHoldStart of a waiting level; starts it.
    void StartGame();
    // The one way a level starts (see above). Callers guard against a second
    // start of the same level themselves; without a level flow on the hub it
    // only raises LevelStart.
    static void StartLevel();

private:
    bool MainMenuPresent() const;
    // A level started by the start screen must not start again on a later
    // touch of the frame's control: the waiting start is dropped either way.
    void LevelStarted();
};

} // namespace Vond::Managers
