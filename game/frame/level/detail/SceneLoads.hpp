#pragma once
// Starting a scene load in one of the two modes on the engine's additive loader.

#include "game/frame/level/LoadSceneMode.hpp"

#include <memory>
#include <string>

namespace Engine {
class SceneManager;
class SceneOperation;
} // namespace Engine

namespace Vond::Managers::Scene::detail {

// Single queues an unload of every loaded scene before the load.
std::shared_ptr<Engine::SceneOperation> StartLoad(Engine::SceneManager& scenes, const std::string& nameOrPath,
                                                  LoadSceneMode mode);

} // namespace Vond::Managers::Scene::detail
