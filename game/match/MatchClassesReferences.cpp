/*
 * Holds the current match registry of the running engine and sets up the match managers one after
 * another. RegisterAllClass first claims the instance slot, then calls each manager's set-up
 * through one shared helper that checks the reference, runs the step and notes its name. The first
 * unset reference ends the chain, and the managers before it stay set up.
 */
#include "game/match/MatchClassesReferences.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/PerRuntime.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/camera/CameraMaster.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/teams/EnemyManager.hpp"
#include "game/match/camera/MatchCameraController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/camera/ShakeController.hpp"

namespace Vond::Dunewave {

namespace {

// The instance of the runtime alive now; a new engine (a new test) starts without one.
Engine::PerRuntime<Engine::Ref<MatchClassesReferences>> current;

Engine::Ref<MatchClassesReferences>& CurrentSlot() {
    return current.Get();
}

} // namespace

MatchClassesReferences* MatchClassesReferences::Instance() {
    return CurrentSlot().Get();
}

void MatchClassesReferences::MakeInstance() {
    Engine::Ref<MatchClassesReferences>& slot = CurrentSlot();
    if (!slot) {
        slot.Reset(this);
    }
}

void MatchClassesReferences::RegisterAllClass() {
    // Cleared so that a repeated call lists only its own steps.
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
    // Has to precede the managers, because their set-up may reach siblings through Instance(), as
    // EnemyManager does for the reaction circle.
    MakeInstance();
    stepsRun.emplace_back("MakeInstance");
    // The && chain is what stops the set-up: a false result keeps the later calls from running.
    // With EnemyManager unset, stepsRun holds MakeInstance and BallReactionManager and nothing
    // more.
    run("BallReactionManager", BallReactionManager, [](auto& m) { m.Initialize(); }) &&
        run("EnemyManager", EnemyManager, [](auto& m) { m.Initialize(); }) &&
        run("DunksIndicatorController", DunksIndicatorController, [](auto& m) { m.Initialize(); }) &&
        run("DunkManager", DunkManager, [](auto& m) { m.Initialize(); }) &&
        run("MatchStreamManager", MatchStreamManager, [](auto& m) { m.Initialize(); }) &&
        run("MatchCameraController", MatchCameraController, [](auto& m) { m.Initialize(); }) &&
        run("PlayerCharacterManager", PlayerCharacterManager, [](auto& m) { m.Initialize(); }) &&
        run("CameraMaster", CameraMaster, [](auto& m) { m.Initialize(); }) &&
        run("ShakeController", ShakeController, [](auto& m) { m.SetEvent(); }) &&
        run("ServicesIndicatorController", ServeIndicatorController, [](auto& m) { m.Initialize(); }) &&
        run("ServeManager", ServeManager, [](auto& m) { m.Initialize(); });
}

} // namespace Vond::Dunewave
