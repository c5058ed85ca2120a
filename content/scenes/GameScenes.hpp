#pragma once
// Registers every scene of the game with the engine, by name and path.

namespace Engine {
class SceneManager;
}

namespace Vond::Content {

void RegisterGameScenes(Engine::SceneManager& scenes);

} // namespace Vond::Content
