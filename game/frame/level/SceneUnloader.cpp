#include "game/frame/level/SceneUnloader.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "game/frame/hub/MainManager.hpp"

#include <memory>

namespace Vond::Managers::Scene {

void SceneUnloader::Start() {
    GetRuntime().Get<Engine::Routines>().Start(*this, Unload());
}

Engine::Routine SceneUnloader::Unload() {
    Engine::SceneManager& scenes = GetRuntime().Scenes();
    bool managerScenePresent = false;
    std::size_t z = 0;
    // Every scene is looked at once: an unloaded scene's place is taken by the
    // next one, so z only moves past the scenes that stay. (Counting looks
    // against the shrinking scene count instead would stop early and leave the
    // last scenes loaded.)
    while (z < scenes.SceneCount()) {
        const std::string name = scenes.GetSceneAt(z).Name();
        if (name == kEmptyScene) {
            ++z;
        } else if (name == kManagerScene) {
            managerScenePresent = true;
            ++z;
        } else {
            std::shared_ptr<Engine::SceneOperation> unload = scenes.UnloadSceneAsync(name);
            Engine::SceneOperation* unloading = unload.get();
            co_await Engine::WaitUntil([unloading] { return unloading->IsDone(); });
            if (unload->Failed()) {
                ++z; // never retry a scene the engine would not unload
            }
        }
    }
    if (!managerScenePresent) {
        std::shared_ptr<Engine::SceneOperation> load = scenes.LoadSceneAsync(kManagerScene);
        Engine::SceneOperation* loading = load.get();
        co_await Engine::WaitUntil([loading] { return loading->IsDone(); });
    }
    MainManager::Instance()->Initialize();
    scenes.UnloadSceneAsync(kEmptyScene);
}

} // namespace Vond::Managers::Scene
