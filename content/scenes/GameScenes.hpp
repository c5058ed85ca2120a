#pragma once
// Registers every scene of the game with the engine, by name and path.

namespace Engine {
class SceneManager;
}

namespace Dunewave::Content {

void RegisterGameScenes(Engine::SceneManager& scenes);

} // namespace Dunewave::Content
