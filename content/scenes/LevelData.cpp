#include "content/scenes/LevelData.hpp"

#include "content/match/MatchScene.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/level/LevelManager.hpp"

namespace Vond::Content {

namespace {

// Held by the runtime, so a fresh engine instance starts from the shipped data.
struct LevelDataHolder final : Engine::System {
    explicit LevelDataHolder(Engine::Runtime&) : levels(std::make_shared<Vond::Managers::LevelManager>()) {
        levels->levelType = Vond::Managers::LevelTypes::Scene;
        levels->Scenes = {{kMatchScenePath}};
        levels->UseManagerSceneLightingSettings = true;
        levels->IsRandomAfterFinish = false;
        levels->LoopStartIndex = 0;
    }
    std::shared_ptr<Vond::Managers::LevelManager> levels;
};

} // namespace

std::shared_ptr<Vond::Managers::LevelManager> LevelData(Engine::Runtime& runtime) {
    return runtime.Get<LevelDataHolder>().levels;
}

} // namespace Vond::Content
