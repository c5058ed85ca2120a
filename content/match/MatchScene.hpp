#pragma once
// "DeveloperTavik": the match scene. The court of the preview builders, the
// ball with its rigid body and shadow, the reaction circle with its trigger
// volume, the four athletes with their animation controllers and movers, the
// court points of the player's half, the enemies' waiting spots, the serving
// spots, and the match registry with every match manager, wired as the level
// flow expects (it finds the registry and calls RegisterAllClass).

namespace Engine {
class Scene;
}

namespace Vond::Content {

inline constexpr const char* kMatchSceneName = "DeveloperTavik";
inline constexpr const char* kMatchScenePath = "Scenes/DeveloperTavik.scene";

// When the match data cannot be read, the error is logged, the scene is built
// without its managers' references, and RegisterAllClass stops with its own error.
void BuildMatchScene(Engine::Scene& scene);

} // namespace Vond::Content
