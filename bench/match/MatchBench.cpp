// Cost of one hit (solve, launch, five reaction records, circle) and of one
// match frame with the ball in flight and an enemy running to it.

#include "content/match/MatchScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/BallController.hpp"
#include "game/match/BallReactionManager.hpp"
#include "game/match/EnemyManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ShotCalculator.hpp"

#include <benchmark/benchmark.h>

using namespace Vond::Dunewave;

namespace {

MatchClassesReferences* Boot(Engine::Runtime& runtime) {
    Engine::Log::SetStderrEnabled(false);
    runtime.Scenes().Register("ManagerScene", "Scenes/ManagerScene.scene", [](Engine::Scene& scene) {
        scene.CreateObject("MainManager").AddComponent<Vond::Managers::MainManager>();
    });
    runtime.Scenes().Register("GameMainMenu", "Scenes/GameMainMenu.scene",
                              [](Engine::Scene& scene) { scene.CreateObject("MainMenu"); });
    runtime.Scenes().Register(Dunewave::Content::kMatchSceneName, Dunewave::Content::kMatchScenePath,
                              Dunewave::Content::BuildMatchScene);
    runtime.Scenes().LoadSceneNow("ManagerScene");
    runtime.Scenes().LoadSceneNow(Dunewave::Content::kMatchSceneName);
    auto* registry = runtime.FindFirst<MatchClassesReferences>(true);
    registry->RegisterAllClass();
    return registry;
}

void BM_SolveArcAndFiveHeights(benchmark::State& state) {
    float sink = 0.0f;
    for (auto _ : state) {
        auto l =
            Vond::Managers::ShotCalculator::Solve({-0.8f, 1.0f, -3.0f}, {1.2f, 0.0f, 3.4f}, 4.5f, -9.81f);
        for (float h : {2.8f, 2.3f, 1.6f, 1.0f, 0.6f}) {
            sink += Vond::Managers::ShotCalculator::HeightTimes(h, l, -9.81f)[1];
        }
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_SolveArcAndFiveHeights);

void BM_BallContact(benchmark::State& state) {
    Engine::Runtime runtime(1);
    MatchClassesReferences* registry = Boot(runtime);
    BallReactionManager& reactions = *registry->BallReactionManager.Get();
    BallContactInfo info;
    info.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    for (auto _ : state) {
        registry->BallController->Owner().SetPosition({-0.8f, 1.0f, -3.0f});
        reactions.BallContact({1.2f, 0.0f, 3.4f}, 4.5f, false, info, false);
    }
}
BENCHMARK(BM_BallContact);

void BM_MatchFrameWithARally(benchmark::State& state) {
    Engine::Runtime runtime(2);
    MatchClassesReferences* registry = Boot(runtime);
    BallContactInfo info;
    info.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 150 == 0) { // a new hit every 2.5 s of game time
            state.PauseTiming();
            registry->BallController->Owner().SetPosition({-0.8f, 1.0f, -3.0f});
            registry->BallReactionManager->BallContact({1.2f, 0.0f, 3.4f}, 4.5f, false, info, false);
            registry->EnemyManager->PlayerShotToEnemyArea();
            state.ResumeTiming();
        }
        runtime.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_MatchFrameWithARally);

} // namespace
