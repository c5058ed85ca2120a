#include "game/frame/level/LevelManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/level/LevelLoader.hpp"
#include "game/frame/level/LevelTemplate.hpp"
#include "game/frame/level/detail/LevelOrder.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Managers {

using Scene::LevelList;
using Scene::LoadSceneMode;

int LevelManager::LevelCount() const {
    switch (levelType) {
    case LevelTypes::Scene:
        return static_cast<int>(Scenes.size());
    case LevelTypes::Template:
        return static_cast<int>(LevelTemplates.size());
    case LevelTypes::None:
        break;
    }
    return 0;
}

int LevelManager::SelectedLevel() const {
    return Scene::detail::LevelIndexFor(levelList, levelId, LevelCount());
}

void LevelManager::Initialize(Scene::LevelLoader* loader) {
    Engine::PrefsStore& store = SavedSettings::Store();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    levelId = store.GetInt(SavedKeys::kLevel, 0);
    const int count = LevelCount();
    const bool hasLevels = levelType == LevelTypes::Scene || levelType == LevelTypes::Template;

    if (store.HasKey(SavedKeys::kLevelList)) {
        std::optional<LevelList> saved = LevelList::FromJson(store.GetString(SavedKeys::kLevelList));
        if (saved && (saved->IsPlayable(count) || !hasLevels || count == 0)) {
            levelList = std::move(*saved);
        } else {
            // A list that cannot be played (unreadable, no entries, or indices
            // outside the level set) would crash or divide by zero later; put
            // back the list the flow would hold at this counter.
            Engine::Log::Warning("LevelList is damaged; rebuilt from the level count");
            levelList = Scene::detail::ListFor(levelId, count, LoopStartIndex, IsRandomAfterFinish,
                                               runtime.GetRandom());
            store.SetString(SavedKeys::kLevelList, levelList.ToJson());
        }
        if (hasLevels && static_cast<int>(levelList.Levels.size()) != count && levelId < count) {
            levelList = Scene::detail::FirstPass(count);
            store.SetString(SavedKeys::kLevelList, levelList.ToJson());
        }
    } else {
        Engine::Log::Info("Create level List");
        levelList = hasLevels ? Scene::detail::FirstPass(count) : LevelList{};
        store.SetString(SavedKeys::kLevelList, levelList.ToJson());
    }
    LoadLevel(loader);
}

void LevelManager::LoadLevel(Scene::LevelLoader* loader) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The loader that asked, not merely the first one: a reload started while
    // the previous loader scene is still in its last second would otherwise
    // hand its work to the old loader, which dies with its scene and leaves the
    // new loader scene behind for good.
    levelLoader.Reset(loader ? loader : runtime.FindFirst<Scene::LevelLoader>());
    if (!levelLoader) {
        Engine::Log::Error("No LevelLoader in the loaded scenes; the level is not loaded");
        return;
    }
    if (LevelCount() == 0 || levelList.Levels.empty()) {
        Engine::Log::Error("No levels to load");
        return;
    }
    const int index = SelectedLevel();
    if (levelType == LevelTypes::Scene) {
        LoadSceneLevel(index);
    } else {
        LoadTemplateLevel(index);
    }
    // The loader scene goes 1 s after the start, whether the level is in or not.
    levelLoader->UnloadLevel();
}

void LevelManager::LoadSceneLevel(int index) {
    MainManager* hub = MainManager::Instance();
    Engine::SceneManager& sceneManager = Engine::Runtime::Current().Scenes();
    const std::string& previous = hub->LastLoadedScene();
    // After a return to the main menu the previous level is already gone.
    if (!previous.empty() && sceneManager.GetSceneByName(previous)) {
        sceneManager.UnloadSceneAsync(previous);
    }
    const Vond::Utility::SceneReference& level = Scenes[static_cast<std::size_t>(index)];
    hub->SetLastLoadedScene(level.ScenePath);
    const int total = static_cast<int>(Scenes.size());
    levelLoader->LoadLevel(level, LoadSceneMode::Additive, [this, total] {
        Events::LevelLoadedArgs args(LoopStartIndex, total, IsRandomAfterFinish, true,
                                     UseManagerSceneLightingSettings);
        MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::LevelLoaded, &args);
    });
}

void LevelManager::LoadTemplateLevel(int index) {
    MainManager* hub = MainManager::Instance();
    Engine::SceneManager& sceneManager = Engine::Runtime::Current().Scenes();
    if (Engine::Object* previous = hub->LastLoadedSceneTemplate()) {
        const std::string sceneName = TemplateLevelScene.SceneName();
        if (sceneManager.GetSceneByName(sceneName)) {
            sceneManager.UnloadSceneAsync(sceneName);
        }
        Engine::Object::Destroy(previous);
    }
    const int total = static_cast<int>(LevelTemplates.size());
    levelLoader->LoadLevel(TemplateLevelScene, LoadSceneMode::Additive, [this, index, total] {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        for (Scene::LevelTemplate* placed : runtime.FindAll<Scene::LevelTemplate>(true)) {
            Engine::Object::Destroy(&placed->Owner());
        }
        // The instance is built with the level scene active, so it belongs to it.
        Engine::SceneManager& manager = runtime.Scenes();
        Engine::Scene* active = manager.ActiveScene();
        Engine::Scene* levelScene = manager.GetSceneByName(TemplateLevelScene.ScenePath);
        if (levelScene) {
            manager.SetActiveScene(levelScene);
        }
        Engine::Object& instance = runtime.Instantiate(LevelTemplates[static_cast<std::size_t>(index)]);
        if (levelScene && active) {
            manager.SetActiveScene(active);
        }
        MainManager* hub = MainManager::Instance();
        hub->SetLastLoadedSceneTemplate(&instance);
        hub->SetLastLoadedScene(TemplateLevelScene.ScenePath);
        Events::LevelLoadedArgs args(LoopStartIndex, total, IsRandomAfterFinish, false,
                                     UseManagerSceneLightingSettings);
        hub->GetEventManager()->InvokeEvent(EventTypes::LevelLoaded, &args);
    });
}

} // namespace Vond::Managers
