#include "game/frame/level/GameManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/hub/VondBehaviour.hpp"
#include "game/frame/level/LevelManager.hpp"
#include "game/frame/level/LevelRegistry.hpp"
#include "game/frame/level/detail/LevelOrder.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <cstdint>
#include <limits>

namespace Vond::Managers {

using Events::Listener;

void GameManager::Initialize() {
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelRestart, Listener::Of<&GameManager::LoadLevel>(this));
    bus->Register(EventTypes::LevelFinish, Listener::Of<&GameManager::LoadLevel>(this));
    bus->Register(EventTypes::LevelSuccess, Listener::Of<&GameManager::LevelSuccess>(this));
    bus->Register(EventTypes::LevelLoaded, Listener::Of<&GameManager::LevelLoaded>(this));
    bus->Register(EventTypes::LevelStart, Listener::Of<&GameManager::LevelStarted>(this));
}

void GameManager::LoadLevel() {
    GetRuntime().Scenes().LoadSceneAsync(kLevelLoaderScene);
}

bool GameManager::MainMenuPresent() const {
    if (mainMenuPresent) {
        return mainMenuPresent();
    }
    return GetRuntime().Scenes().GetSceneByName(kMainMenuScene) != nullptr;
}

void GameManager::LevelLoaded(const Events::EventArgs* args) {
    if (MainMenuPresent()) {
        return;
    }
    MainManager* hub = MainManager::Instance();
    if (const auto* loaded = dynamic_cast<const Events::LevelLoadedArgs*>(args)) {
        if (!loaded->UseManagerSceneLightSettings) {
            Engine::SceneManager& scenes = GetRuntime().Scenes();
            scenes.SetActiveScene(scenes.GetSceneByName(hub->LastLoadedScene()));
        }
        TutorialLevelCount = loaded->TutorialLevelCount;
        TotalLevelCount = loaded->TotalLevelCount;
        Shuffle = loaded->Shuffle;
    }
    Game::VondBehaviour::Initialize();

    const EditorGameSettings* settings = hub->GetEditorGameSettings();
    if (settings && settings->ControllerType != ControllerType::None) {
        auto* bus = hub->GetEventManager();
        // At most one waiting start: a level reloaded before its first touch
        // must not start twice on that touch.
        bus->Unregister(EventTypes::OnHoldStart, Listener::Of<&GameManager::StartGame>(this));
        bus->Register(EventTypes::OnHoldStart, Listener::Of<&GameManager::StartGame>(this));
    } else {
        StartLevel();
    }
    if (auto* registry = GetRuntime().FindFirst<LevelRegistry>()) {
        registry->RegisterAllClass();
    }
}

void GameManager::StartGame() {
    StartLevel();
}

void GameManager::StartLevel() {
    if (GameManager* flow = MainManager::Instance()->GetGameManager()) {
        flow->LevelStarted();
    }
    Events::EventRunner::LevelStart();
}

void GameManager::LevelStarted() {
    MainManager::Instance()->GetEventManager()->Unregister(EventTypes::OnHoldStart,
                                                           Listener::Of<&GameManager::StartGame>(this));
}

void GameManager::LevelSuccess() {
    Engine::PrefsStore& store = SavedSettings::Store();
    // Counted in the store in one step, so a second copy of the game on the
    // same save cannot write back an older count over this win; the counter
    // stops at its top instead of wrapping negative.
    const Engine::PrefsStore::Sum counted =
        store.AddInt(SavedKeys::kLevel, 1, 0, std::numeric_limits<std::int32_t>::max());
    if (!counted.written) {
        return; // the store logged why; the play order follows the counter it still has
    }
    if (counted.clamped) {
        Engine::Log::Warning("Level is at its largest value; the win is not counted");
        return;
    }
    const int wins = counted.value;

    if (TotalLevelCount <= 0) {
        return; // no level has announced the level set yet: no pass to count
    }
    std::optional<Scene::LevelList> saved =
        Scene::LevelList::FromJson(store.GetString(SavedKeys::kLevelList));
    if (!saved || !saved->IsPlayable(TotalLevelCount)) {
        // Counting passes over a list that cannot be played would divide by
        // zero; put back the list the flow would hold now instead.
        Engine::Log::Warning("LevelList is damaged; rebuilt from the level count");
        Scene::LevelList list = Scene::detail::ListFor(wins, TotalLevelCount, TutorialLevelCount, Shuffle,
                                                       GetRuntime().GetRandom());
        store.SetString(SavedKeys::kLevelList, list.ToJson());
        return;
    }
    if (!Scene::detail::PassEnds(wins, static_cast<int>(saved->Levels.size()), TotalLevelCount)) {
        return;
    }
    Scene::LevelList list =
        Scene::detail::RepeatingPass(TotalLevelCount, TutorialLevelCount, Shuffle, GetRuntime().GetRandom());
    store.SetString(SavedKeys::kLevelList, list.ToJson());
}

} // namespace Vond::Managers
