/*
 * Starts the next level from the menu by requesting the level loader's scene and then the menu's
 * unload.
 */
#include "game/menus/MainTab.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/frame/level/LevelLoader.hpp"
#include "game/menus/MenuManager.hpp"

namespace Vond::Managers::Menu {

void MainTab::ButtonStart() {
    if (started) {
        return;
    }
    // Set before the requests and not cleared again in this class.
    started = true;
    Engine::SceneManager& scenes = GetRuntime().Scenes();
    scenes.LoadSceneAsync(Vond::Managers::Scene::LevelLoader::kSceneName);
    scenes.UnloadSceneAsync(Vond::Managers::Menu::MenuManager::kMainMenuScene);
}

} // namespace Vond::Managers::Menu
