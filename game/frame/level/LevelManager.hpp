#pragma once
// The level set and the play order (a data asset shared by every loader scene):
// which level comes next from the saved win counter "Level" and the saved order
// "LevelList", and the loading of that level beside the manager scene, ending in
// LevelLoaded. The saved values are read again each time a loader scene starts.

#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "game/frame/level/LevelList.hpp"
#include "game/frame/level/LevelTypes.hpp"
#include "game/frame/level/SceneReference.hpp"

#include <cstdint>
#include <vector>

namespace Vond::Managers {

namespace Scene {
class LevelLoader;
}

class LevelManager {
public:
    // Authored data.
    LevelTypes levelType = LevelTypes::Scene;
    std::vector<Engine::ObjectTemplate> LevelTemplates; // the levels in Template mode
    Vond::Utility::SceneReference TemplateLevelScene;   // where a template level is put
    std::vector<Vond::Utility::SceneReference> Scenes;  // the levels in Scene mode
    bool UseManagerSceneLightingSettings = true;        // false: the level becomes the active scene
    bool IsRandomAfterFinish = false;                   // reshuffle the repeating levels every pass
    std::int32_t LoopStartIndex = 0;                    // leading levels played only in the first pass

    // Reads the saved counter and order (creating or repairing the order), then
    // loads the level they select through `loader` (the loader scene being
    // created), or the first LevelLoader in the loaded scenes when none is given.
    void Initialize(Scene::LevelLoader* loader = nullptr);
    // Does nothing (one error line) without a loader or without levels.
    void LoadLevel(Scene::LevelLoader* loader = nullptr);

    std::int32_t LevelId() const { return levelId; }
    LevelTypes LevelType() const { return levelType; }
    const Scene::LevelList& GetLevelList() const { return levelList; }
    // Scenes in Scene mode, templates in Template mode, 0 for None.
    int LevelCount() const;
    // The level index the current counter and order select.
    int SelectedLevel() const;

private:
    void LoadSceneLevel(int index);
    void LoadTemplateLevel(int index);

    std::int32_t levelId = 0;
    Scene::LevelList levelList;
    Engine::Ref<Scene::LevelLoader> levelLoader;
};

} // namespace Vond::Managers
