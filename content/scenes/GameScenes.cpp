/*
 * Registers the manager and menu scenes, then hands over to RegisterLevelScenes.
 */
#include "content/scenes/GameScenes.hpp"

#include "content/menus/MainMenuScene.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "content/scenes/ManagerScene.hpp"
#include "engine/core/SceneManager.hpp"

namespace Vond::Content {

void RegisterGameScenes(Engine::SceneManager& scenes) {
    scenes.Register("ManagerScene", "Scenes/ManagerScene.scene", BuildManagerScene);
    // StartLevelSkippingMenu unloads the menu by this same literal name, so change both together.
    scenes.Register("GameMainMenu", "Scenes/GameMainMenu.scene", BuildMainMenuScene);
    RegisterLevelScenes(scenes);
}

} // namespace Vond::Content
