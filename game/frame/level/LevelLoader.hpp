#pragma once
// The one behaviour of "LevelLoaderScene": when that scene is created it asks the
// level set for the next level, loads it, and removes its own scene 1 s later
// (announcing LoadSceneFinish), so the loading panel can close.

#include "engine/core/Behaviour.hpp"
#include "engine/routine/Routine.hpp"
#include "game/frame/level/LoadSceneMode.hpp"
#include "game/frame/level/SceneReference.hpp"

#include <functional>
#include <memory>

namespace Vond::Managers {
class LevelManager;
}

namespace Vond::Managers::Scene {

class LevelLoader : public Engine::Behaviour {
public:
    static constexpr const char* kSceneName = "LevelLoaderScene";

    std::shared_ptr<LevelManager> levelManager;

    void Awake() override;

    // Starts loading `levelScene`; `callback` (may be empty) runs in the frame the
    // load completes, unless this loader is gone by then.
    void LoadLevel(const Vond::Utility::SceneReference& levelScene, LoadSceneMode mode,
                   std::function<void()> callback);
    // After 1 s of game time: unloads "LevelLoaderScene" and raises LoadSceneFinish.
    void UnloadLevel();

private:
    Engine::Routine LoadLevelRoutine(Vond::Utility::SceneReference levelScene, LoadSceneMode mode,
                                     std::function<void()> callback);
    Engine::Routine UnloadLevelRoutine();
};

} // namespace Vond::Managers::Scene
