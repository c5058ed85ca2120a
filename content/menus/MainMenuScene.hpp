#pragma once
// "GameMainMenu": the beach with the player's pair idling in front of the
// camera, the title, the coins and the level about to be played in the top
// bar, the settings button, and the big PLAY button that starts the level.

namespace Engine {
class Scene;
}

namespace Vond::Content {

inline constexpr const char* kMainMenuSceneName = "GameMainMenu";
inline constexpr const char* kMainMenuScenePath = "Scenes/GameMainMenu.scene";
inline constexpr int kMainMenuSortOrder = 10; // under the manager scene's settings panel

void BuildMainMenuScene(Engine::Scene& scene);

} // namespace Vond::Content
