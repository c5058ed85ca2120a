#include "game/match/MatchClassesReferences.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/match/BallReactionManager.hpp"
#include "game/match/CameraMaster.hpp"
#include "game/match/DunkManager.hpp"
#include "game/match/DunksIndicatorController.hpp"
#include "game/match/EnemyManager.hpp"
#include "game/match/MatchCameraController.hpp"
#include "game/match/MatchStreamManager.hpp"
#include "game/match/PlayerCharacterManager.hpp"
#include "game/match/ServeManager.hpp"
#include "game/match/ServicesIndicatorController.hpp"
#include "game/match/ShakeController.hpp"

namespace Vond::Dunewave {

namespace {

// One slot per runtime, so a new engine (a new test) starts without a registry.
struct Slot {
    Engine::Ref<MatchClassesReferences> registry;
    std::uint64_t runtimeId = 0;
};

Slot& CurrentSlot() {
    static Slot slot;
    const std::uint64_t id = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Id() : 0;
    if (slot.runtimeId != id) {
        slot = Slot{};
        slot.runtimeId = id;
    }
    return slot;
}

} // namespace

MatchClassesReferences* MatchClassesReferences::Instance() {
    return CurrentSlot().registry.Get();
}

void MatchClassesReferences::MakeInstance() {
    Slot& slot = CurrentSlot();
    if (!slot.registry) {
        slot.registry.Reset(this);
    }
}

void MatchClassesReferences::RegisterAllClass() {
    stepsRun.clear();
    // Runs `step` when `ref` is set; otherwise logs and reports false so the set-up stops.
    auto run = [this](const char* name, auto& ref, auto step) {
        auto* target = ref.Get();
        if (!target) {
            Engine::Log::Error(std::string("MatchClassesReferences: ") + name +
                               " is not set; match set-up stopped");
            return false;
        }
        step(*target);
        stepsRun.emplace_back(name);
        return true;
    };
    MakeInstance();
    stepsRun.emplace_back("MakeInstance");
    run("BallReactionManager", BallReactionManager, [](auto& m) { m.Initialize(); }) &&
        run("EnemyManager", EnemyManager, [](auto& m) { m.Initialize(); }) &&
        run("DunksIndicatorController", DunksIndicatorController, [](auto& m) { m.Initialize(); }) &&
        run("DunkManager", DunkManager, [](auto& m) { m.Initialize(); }) &&
        run("MatchStreamManager", MatchStreamManager, [](auto& m) { m.Initialize(); }) &&
        run("MatchCameraController", MatchCameraController, [](auto& m) { m.Initialize(); }) &&
        run("PlayerCharacterManager", PlayerCharacterManager, [](auto& m) { m.Initialize(); }) &&
        run("CameraMaster", CameraMaster, [](auto& m) { m.Initialize(); }) &&
        run("ShakeController", ShakeController, [](auto& m) { m.SetEvent(); }) &&
        run("ServicesIndicatorController", ServicesIndicatorController, [](auto& m) { m.Initialize(); }) &&
        run("ServeManager", ServeManager, [](auto& m) { m.Initialize(); });
}

} // namespace Vond::Dunewave
