#pragma once
// The level set the game ships, shared by every "LevelLoaderScene" of one engine
// instance (so its counter and order stay in memory between levels): one scene
// level, "DeveloperTavik", played in order. Tests may replace its fields before
// the first loader scene is built.

#include <memory>

namespace Engine {
class Runtime;
}
namespace Vond::Managers {
class LevelManager;
}

namespace Vond::Content {

std::shared_ptr<Vond::Managers::LevelManager> LevelData(Engine::Runtime& runtime);

} // namespace Vond::Content
