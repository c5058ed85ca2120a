#pragma once
// The in-match screen hub, beside the hub in "ManagerScene": owns the match
// panels and switches them on the level events of the bus: the game panel
// during play, the win or the fail panel when a match ends, the loading circle
// over scene changes, and the settings (pause) panel, which Escape also opens
// and closes. It also takes the players back to the main menu.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "game/frame/events/EventArgs.hpp"

#include <memory>

namespace Engine {
class SceneOperation;
}

namespace Vond::Managers::Menu {

class PanelManager;
class GamePanel;
class TutorialPanel;
class LoadingPanel;
class SettingsPanel;
class LeaderboardPanel;

class MenuManager : public Engine::Behaviour {
public:
    static constexpr const char* kMainMenuScene = "GameMainMenu";
    static constexpr const char* kMatchScene = "DeveloperTavik";
    static constexpr float kPostRestartWait = 0.5f; // real s after a restart before the game panel is back

    Engine::Ref<Engine::Object> ServeTutorialObject;
    Engine::Ref<GamePanel> gamePanel;
    Engine::Ref<TutorialPanel> tutorialPanel;
    Engine::Ref<LoadingPanel> loadingPanel;
    Engine::Ref<SettingsPanel> settingsPanel;
    Engine::Ref<PanelManager> failPanel;
    Engine::Ref<PanelManager> successPanel;
    Engine::Ref<LeaderboardPanel> LeaderBoardPanel;

    GamePanel* GetGamePanel() const { return gamePanel.Get(); }
    PanelManager* FailPanel() const { return failPanel.Get(); }
    PanelManager* SuccessPanel() const { return successPanel.Get(); }
    SettingsPanel* GetSettingsPanel() const { return settingsPanel.Get(); }
    LoadingPanel* GetLoadingPanel() const { return loadingPanel.Get(); }
    bool YouWin() const { return youWin; }
    bool GameOver() const { return gameOver; }

    // Once, from the hub's start-up; later calls change nothing.
    void Initialize();

    void LevelStart();
    void LevelSuccess();
    void LevelFail();
    void LevelRestart();
    void LevelFinish();
    void LoadingStart(const Vond::Managers::Events::BoolArgs* args);
    void LoadingFinish();
    void LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* args);

    // The way back from a match: hides the match panels, lets the game run at
    // full speed again, unloads the match and loads the main menu. A second
    // call while the menu is loading or up does nothing.
    void ReturnToMainMenu();
    // True while "GameMainMenu" is loaded (or being loaded by ReturnToMainMenu).
    bool MainMenuUp() const;
    // The settings panel may open now: the menu is up, or a match is being played.
    bool CanPause() const;

    // Escape, a pad's B or Start (the desktop back end maps them to it): back.
    // It closes the settings, the leaderboard or the tournament screen, brings
    // the main menu back to its middle tab, and otherwise pauses (opens the settings).
    void Update() override;
    // One press of Escape; true when it did something.
    bool Back();

private:
    void StartPostLevelRestart();
    Engine::Routine PostLevelRestart();
    Engine::Routine ShowEndPanel(float delaySeconds, Engine::Ref<PanelManager> panel);
    // The match is over: no pause from here, and the end panel after its delay.
    void ScheduleEndPanel(float delaySeconds, Engine::Ref<PanelManager> panel);

    Engine::RoutineHandle endPanelRoutine;
    Engine::RoutineHandle postRestartRoutine;
    bool youWin = false;
    bool gameOver = false;
    bool isInitialized = false;
    std::shared_ptr<Engine::SceneOperation> menuLoad; // the way back's load of the main menu
};

} // namespace Vond::Managers::Menu
