/*
 * Decides which screen is up, by turning level and loading events into panel calls. A result sets
 * youWin or gameOver and starts a delayed routine that swaps the game panel for the end panel; a
 * restart or finish cancels that routine and starts another that clears the end panels. Each
 * routine has one handle, which is stopped before a new start so that two never run side by side.
 * MainMenuUp is the shared test that keeps match panels off the menu. Back handles Escape, one
 * layer per press.
 */
#include "game/menus/MenuManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/routine/Routines.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/utility/TimeManager.hpp"
#include "game/menus/GamePanel.hpp"
#include "game/menus/IInitializable.hpp"
#include "game/menus/LeaderboardPanel.hpp"
#include "game/menus/LoadingPanel.hpp"
#include "game/menus/Mainmenu.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/TabMenu.hpp"
#include "game/menus/TutorialPanel.hpp"
#include "game/menus/WinPanel.hpp"

namespace Vond::Managers::Menu {

using Vond::Managers::Events::Listener;

namespace {

template <typename T> void InitializePanel(const Engine::Ref<T>& panel) {
    if (T* p = panel.Get()) {
        p->Initialize();
    }
}

} // namespace

void MenuManager::Initialize() {
    // A second run would register the handlers below again, and each event would then be handled
    // twice.
    if (isInitialized) {
        return;
    }
    InitializePanel(gamePanel);
    InitializePanel(tutorialPanel);
    InitializePanel(settingsPanel);
    InitializePanel(failPanel);
    InitializePanel(loadingPanel);
    InitializePanel(LeaderBoardPanel);

    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelStart, Listener::Of<&MenuManager::LevelStart>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&MenuManager::LevelSuccess>(this));
    bus->Register(EventTypes::LevelFail, Listener::Of<&MenuManager::LevelFail>(this));
    bus->Register(EventTypes::LevelRestart, Listener::Of<&MenuManager::LevelRestart>(this));
    bus->Register(EventTypes::LevelFinish, Listener::Of<&MenuManager::LevelFinish>(this));
    bus->Register(EventTypes::LoadSceneStart, Listener::Of<&MenuManager::LoadingStart>(this));
    bus->Register(EventTypes::LoadSceneFinish, Listener::Of<&MenuManager::LoadingFinish>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&MenuManager::LevelLoaded>(this));

    for (IInitializable* initializable : Owner().GetComponentsInChildren<IInitializable>(true)) {
        initializable->Initialize();
    }
    isInitialized = true;
}

void MenuManager::LevelStart() {
    // Opens the match for a new result: until both flags are cleared, LevelSuccess and LevelFail
    // return early.
    youWin = false;
    gameOver = false;
}

void MenuManager::LevelSuccess() {
    Engine::Log::Info("Success");
    // The first result stands. A fail raised after a success, or a success after a fail, changes
    // nothing.
    if (youWin || gameOver) {
        return;
    }
    youWin = true;
    const EditorGameSettings* settings = MainManager::Instance()->GetEditorGameSettings();
    ScheduleEndPanel(settings ? settings->SuccessPanelAppearTime : 0.0f, successPanel);
}

void MenuManager::LevelFail() {
    Engine::Log::Info("Fail");
    if (youWin || gameOver) {
        return;
    }
    gameOver = true;
    const EditorGameSettings* settings = MainManager::Instance()->GetEditorGameSettings();
    ScheduleEndPanel(settings ? settings->FailPanelAppearTime : 0.0f, failPanel);
}

void MenuManager::ScheduleEndPanel(float delaySeconds, Engine::Ref<PanelManager> panel) {
    if (GamePanel* game = gamePanel.Get()) {
        if (Engine::Object* button = game->SettingsButton.Get()) {
            // The button goes at once, while the end panel still waits for its delay;
            // GamePanel::LevelLoaded brings it back.
            button->SetActive(false);
        }
    }
    endPanelRoutine.Stop();
    endPanelRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, ShowEndPanel(delaySeconds, panel));
}

// Both parameters are taken by value because the coroutine outlives the call that started it. The
// panels are looked up after the wait, so one that has gone by then is skipped.
Engine::Routine MenuManager::ShowEndPanel(float delaySeconds, Engine::Ref<PanelManager> panel) {
    co_await Engine::WaitSeconds(delaySeconds);
    if (GamePanel* game = gamePanel.Get()) {
        game->Disappear();
    }
    if (PanelManager* end = panel.Get()) {
        end->Appear(nullptr); // through the override, so the panel's own steps run
    }
}

void MenuManager::LevelRestart() {
    StartPostLevelRestart();
}

void MenuManager::LevelFinish() {
    // A finished level needs the same clean-up as a restarted one: end panels away, game panel
    // back.
    StartPostLevelRestart();
}

void MenuManager::StartPostLevelRestart() {
    // A restart raised before the end panel came up, from wherever, must not
    // leave that panel to appear over the next match.
    endPanelRoutine.Stop();
    postRestartRoutine.Stop();
    postRestartRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, PostLevelRestart());
}

Engine::Routine MenuManager::PostLevelRestart() {
    co_await Engine::WaitRealSeconds(kPostRestartWait);
    // The routine is not told which result was shown, so it hides both end panels.
    if (PanelManager* panel = failPanel.Get()) {
        panel->Disappear();
    }
    if (PanelManager* panel = successPanel.Get()) {
        panel->Disappear();
    }
    if (GamePanel* panel = gamePanel.Get()) {
        // Tested after the wait, because the player may have gone to the main menu in the
        // meantime.
        if (!MainMenuUp()) {
            panel->Appear();
        }
    }
}

void MenuManager::LoadingStart(const Vond::Managers::Events::BoolArgs* args) {
    if (LoadingPanel* panel = loadingPanel.Get()) {
        // The record goes on unchanged; its value chooses between LevelFinish and LevelRestart
        // once the circle has closed.
        panel->Appear(args);
    }
}

void MenuManager::LoadingFinish() {
    if (LoadingPanel* panel = loadingPanel.Get()) {
        panel->Disappear();
    }
}

void MenuManager::LevelLoaded(const Vond::Managers::Events::LevelLoadedArgs* /*args*/) {
    if (Engine::Object* hint = ServeTutorialObject.Get()) {
        hint->SetActive(false);
    }
}

bool MenuManager::MainMenuUp() const {
    // A menu that is still loading already counts as up, which stops a second return to the menu
    // from starting another load.
    const bool loading = menuLoad && !menuLoad->IsDone();
    return loading || GetRuntime().Scenes().GetSceneByName(kMainMenuScene) != nullptr;
}

bool MenuManager::CanPause() const {
    if (youWin || gameOver) {
        return false;
    }
    if (const LoadingPanel* loading = loadingPanel.Get(); loading && loading->IsCovering()) {
        return false;
    }
    // Comes before the game panel test because that panel is hidden while the menu is up, yet the
    // settings can be opened there.
    if (MainMenuUp()) {
        return true;
    }
    const GamePanel* game = gamePanel.Get();
    return game && game->IsShown();
}

void MenuManager::ReturnToMainMenu() {
    if (MainMenuUp()) {
        return;
    }
    // A pending end panel would otherwise appear over the menu.
    endPanelRoutine.Stop();
    postRestartRoutine.Stop();
    // Puts the time scale back to normal, so that a match left while paused does not hand its
    // stopped time to the menu.
    Utility::TimeManager::SetTime(1.0f);
    if (PanelManager* panel = failPanel.Get()) {
        panel->Disappear();
    }
    if (PanelManager* panel = successPanel.Get()) {
        panel->Disappear();
    }
    if (GamePanel* panel = gamePanel.Get()) {
        panel->Disappear();
    }
    if (TutorialPanel* panel = tutorialPanel.Get()) {
        panel->Hide();
    }
    Engine::SceneManager& scenes = GetRuntime().Scenes();
    const std::string& level = MainManager::Instance()->LastLoadedScene();
    // Falls back to the default match scene when no level scene has been recorded.
    const std::string match = level.empty() ? std::string(kMatchScene) : level;
    if (scenes.GetSceneByName(match)) {
        scenes.UnloadSceneAsync(match);
    }
    if (!scenes.GetSceneByName(kMainMenuScene)) {
        menuLoad = scenes.LoadSceneAsync(kMainMenuScene);
    }
}

void MenuManager::Update() {
    if (GetRuntime().GetInput().GetKeyDown(Engine::Key::Escape)) {
        Back();
    }
}

// Closes the uppermost open layer and returns true when the press was used. The order is settings,
// leaderboard, tournament view, a side tab of the main menu; with none of these open, it opens the
// settings if pausing is allowed.
bool MenuManager::Back() {
    SettingsPanel* settings = settingsPanel.Get();
    if (settings && settings->IsShown()) {
        settings->Exit();
        return true;
    }
    if (LeaderboardPanel* board = LeaderBoardPanel.Get(); board && board->IsShown()) {
        board->Disappear();
        return true;
    }
    // successPanel is held as a plain PanelManager, so the cast finds out whether it has a
    // tournament view; an empty reference gives null and is skipped.
    if (auto* win = dynamic_cast<WinPanel*>(successPanel.Get()); win && win->TournamentOpen()) {
        win->CloseTournament();
        return true;
    }
    if (Mainmenu* menu = MainMenuUp() ? Mainmenu::Instance() : nullptr) {
        TabMenu* tabs = menu->tabMenu.Get();
        const int middle = tabs ? TabMenu::MiddleTab(static_cast<int>(tabs->Tabs.size())) : 0;
        // On the middle tab already, the press falls through and can open the settings.
        if (tabs && tabs->CurrentTab != middle) {
            tabs->MoveContainer(middle);
            return true;
        }
    }
    // The settings panel is known to be closed here, since an open one returned at the top.
    if (settings && CanPause()) {
        settings->Open();
        return true;
    }
    return false;
}

} // namespace Vond::Managers::Menu
