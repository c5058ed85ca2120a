/*
 * Turns the saved level number into one scene name and replaces the loaded scenes with it. Start
 * asks SelectedScene for the name and hands it to StartLoad in Single mode; an empty name ends in
 * an error log with nothing unloaded.
 */
#include "game/frame/level/SceneLoader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/level/LevelManager.hpp"
#include "game/frame/level/detail/SceneLoads.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Utility {

std::string SceneLoader::SelectedScene() const {
    if (SceneNames.empty()) {
        return {};
    }
    const int n = static_cast<int>(SceneNames.size());
    Engine::PrefsStore& store = Vond::Managers::SavedSettings::Store();
    int index = 0;
    if (store.HasKey(Vond::Managers::SavedKeys::kLevel)) {
        // The remainder keeps the saved value's sign, so a negative one is lifted by n: with 3
        // names, 7 gives 1 and -1 gives 2.
        int r = store.GetInt(Vond::Managers::SavedKeys::kLevel, 0) % n;
        index = r < 0 ? r + n : r;
    }
    return SceneNames[static_cast<std::size_t>(index)];
}

void SceneLoader::Start() {
    std::string scene = SelectedScene();
    if (scene.empty()) {
        Engine::Log::Error("SceneLoader has no scene names; nothing is loaded");
        return;
    }
    auto load = Vond::Managers::Scene::detail::StartLoad(GetRuntime().Scenes(), scene,
                                                         Vond::Managers::Scene::LoadSceneMode::Single);
    (void)load;
}

} // namespace Vond::Utility
