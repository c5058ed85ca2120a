#include "content/scenes/LevelData.hpp"

#include "content/match/MatchScene.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/level/LevelManager.hpp"

namespace Vond::Content {

namespace {

// Held by the runtime, so a fresh engine instance starts from the shipped data.
struct LevelDataHolder final : Engine::System {
    explicit LevelDataHolder(Engine::Runtime&) : Levels(std::make_shared<Vond::Managers::LevelManager>()) {
        Levels->levelType = Vond::Managers::LevelTypes::Scene;
        Levels->Scenes = {{kMatchScenePath}};
        Levels->UseManagerSceneLightingSettings = true;
        Levels->IsRandomAfterFinish = false;
        Levels->LoopStartIndex = 0;
    }
    std::shared_ptr<Vond::Managers::LevelManager> Levels;
};

} // namespace

std::shared_ptr<Vond::Managers::LevelManager> LevelData(Engine::Runtime& runtime) {
    return runtime.Get<LevelDataHolder>().Levels;
}

} // namespace Vond::Content
