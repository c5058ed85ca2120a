/*
 * Builds the two load modes from separate unload and load requests. The returned operation tracks
 * the load alone.
 */
#include "game/frame/level/detail/SceneLoads.hpp"

#include "engine/core/SceneManager.hpp"

#include <vector>

namespace Vond::Managers::Scene::detail {

std::shared_ptr<Engine::SceneOperation> StartLoad(Engine::SceneManager& scenes, const std::string& nameOrPath,
                                                  LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Names are copied out before any unload is requested, because unloading a scene shifts
        // the positions GetSceneAt counts by.
        std::vector<std::string> loaded;
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
            loaded.push_back(scenes.GetSceneAt(i).Name());
        }
        for (const std::string& name : loaded) {
            scenes.UnloadSceneAsync(name);
        }
    }
    return scenes.LoadSceneAsync(nameOrPath);
}

} // namespace Vond::Managers::Scene::detail
