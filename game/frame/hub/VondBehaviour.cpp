/*
 * Gathers the level behaviours into the shared SceneMonos list, sorts it and runs each load hook
 * in turn.
 */
#include "game/frame/hub/VondBehaviour.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>

namespace Vond::Managers::Game {

void VondBehaviour::Initialize() {
    SceneMonos = Engine::Runtime::Current().FindAll<VondBehaviour>(true);
    VondBehaviourComparer comparer;
    // Stable, so behaviours of equal priority keep the order FindAll gave.
    std::stable_sort(
        SceneMonos.begin(), SceneMonos.end(),
        [&](const VondBehaviour* a, const VondBehaviour* b) { return comparer.Compare(*a, *b) < 0; });
    // Walks the static list itself, so a hook must not call Initialize again.
    for (VondBehaviour* mono : SceneMonos) {
        if (LoggingOn) {
            Engine::Log::Info("Initializing :... " + mono->Owner().Name() +
                              "-Priority:" + std::to_string(mono->PriorityLevel));
        }
        mono->OnSceneLoadComplete();
    }
}

} // namespace Vond::Managers::Game
