/*
 * Registers the three scenes of the level flow and gives a direct way into a level. The loader
 * scene only holds a LevelLoader, which gets its level list from LevelData.
 */
#include "content/scenes/LevelScenes.hpp"

#include "content/match/MatchScene.hpp"
#include "content/scenes/LevelData.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/frame/level/LevelLoader.hpp"
#include "game/frame/level/SceneUnloader.hpp"

namespace Vond::Content {

namespace {

void BuildEmptyScene(Engine::Scene& scene) {
    scene.CreateObject("SceneUnloader").AddComponent<Vond::Managers::Scene::SceneUnloader>();
}

void BuildLevelLoaderScene(Engine::Scene& scene) {
    auto& loader = scene.CreateObject("LevelLoader").AddComponent<Vond::Managers::Scene::LevelLoader>();
    loader.levelManager = LevelData(scene.GetRuntime());
}

} // namespace

void RegisterLevelScenes(Engine::SceneManager& scenes) {
    scenes.Register("EmptyScene", "Scenes/EmptyScene.scene", BuildEmptyScene);
    scenes.Register(Vond::Managers::Scene::LevelLoader::kSceneName, "Scenes/LevelLoaderScene.scene",
                    BuildLevelLoaderScene);
    // LevelData lists its one level by kMatchScenePath, so the path registered here must stay the
    // same constant.
    scenes.Register(kMatchSceneName, kMatchScenePath, BuildMatchScene);
}

// Depends on both names being registered, which RegisterGameScenes does; the loader is requested
// before the menu is dropped.
void StartLevelSkippingMenu(Engine::SceneManager& scenes) {
    scenes.LoadSceneAsync(Vond::Managers::Scene::LevelLoader::kSceneName);
    scenes.UnloadSceneAsync("GameMainMenu");
}

} // namespace Vond::Content
