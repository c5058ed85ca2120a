#include "game/frame/level/LevelLoader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/level/LevelManager.hpp"
#include "game/frame/level/detail/SceneLoads.hpp"

namespace Vond::Managers::Scene {

void LevelLoader::Awake() {
    if (!levelManager) {
        Engine::Log::Error("LevelLoader has no level set; no level is loaded");
        return;
    }
    levelManager->Initialize(this);
}

void LevelLoader::LoadLevel(const Vond::Utility::SceneReference& levelScene, LoadSceneMode mode,
                            std::function<void()> callback) {
    GetRuntime().Get<Engine::Routines>().Start(*this,
                                               LoadLevelRoutine(levelScene, mode, std::move(callback)));
}

void LevelLoader::UnloadLevel() {
    GetRuntime().Get<Engine::Routines>().Start(*this, UnloadLevelRoutine());
}

Engine::Routine LevelLoader::LoadLevelRoutine(Vond::Utility::SceneReference levelScene, LoadSceneMode mode,
                                              std::function<void()> callback) {
    std::shared_ptr<Engine::SceneOperation> load =
        detail::StartLoad(GetRuntime().Scenes(), levelScene.ScenePath, mode);
    // The wait holds a plain pointer (the operation lives in `load`, a local of
    // this frame): GCC 12 can destroy a co_await temporary twice, and a
    // shared_ptr captured in it would then drop its count twice.
    Engine::SceneOperation* loading = load.get();
    co_await Engine::WaitUntil([loading] { return loading->IsDone(); });
    if (callback) {
        callback();
    }
}

Engine::Routine LevelLoader::UnloadLevelRoutine() {
    co_await Engine::WaitSeconds(1.0f);
    GetRuntime().Scenes().UnloadSceneAsync(kSceneName);
    Events::EventRunner::LoadSceneFinish();
}

} // namespace Vond::Managers::Scene
