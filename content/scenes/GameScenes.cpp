#include "content/scenes/GameScenes.hpp"

#include "content/scenes/LevelScenes.hpp"
#include "content/scenes/ManagerScene.hpp"
#include "engine/core/SceneManager.hpp"

namespace Dunewave::Content {

void RegisterGameScenes(Engine::SceneManager& scenes) {
    scenes.Register("ManagerScene", "Scenes/ManagerScene.scene", BuildManagerScene);
    // The main menu is an empty stage until its screens are built.
    scenes.Register("GameMainMenu", "Scenes/GameMainMenu.scene",
                    [](Engine::Scene& scene) { scene.CreateObject("MainMenu"); });
    RegisterLevelScenes(scenes);
}

} // namespace Dunewave::Content
