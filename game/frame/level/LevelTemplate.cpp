#include "game/frame/level/LevelTemplate.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

namespace Vond::Managers::Scene {

void LevelTemplate::OnSceneLoadComplete() {
    // The spelling is the one log readers and tools already search for.
    Engine::Log::Info("Initalized Level: " + Owner().Name());
}

} // namespace Vond::Managers::Scene
