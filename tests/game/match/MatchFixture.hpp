#pragma once
// Boots a bare hub (the bus, nothing else) and the match scene on a fresh
// seeded runtime, runs the registry's set-up as the level flow would, and
// keeps a trace of every raise. Frames run on a virtual clock.

#include "content/match/MatchScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/EnemyManager.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Vond::EventTypes;

namespace MatchTest {

// One engine with the hub and the match scene loaded and registered.
struct MatchWorld {
    explicit MatchWorld(std::uint32_t seed, bool registerClasses = true) : runtime(seed) {
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const Vond::Managers::Events::EventArgs*) { raised.push_back(type); });
        runtime.Scenes().Register("ManagerScene", "Scenes/ManagerScene.scene", [](Engine::Scene& scene) {
            scene.CreateObject("MainManager").AddComponent<Vond::Managers::MainManager>();
        });
        runtime.Scenes().Register("GameMainMenu", "Scenes/GameMainMenu.scene",
                                  [](Engine::Scene& scene) { scene.CreateObject("MainMenu"); });
        runtime.Scenes().Register(Vond::Content::kMatchSceneName, Vond::Content::kMatchScenePath,
                                  Vond::Content::BuildMatchScene);
        runtime.Scenes().LoadSceneNow("ManagerScene");
        match = runtime.Scenes().LoadSceneNow(Vond::Content::kMatchSceneName);
        registry = runtime.FindFirst<Vond::Dunewave::MatchClassesReferences>(true);
        if (registerClasses && registry) {
            registry->RegisterAllClass();
        }
    }
    ~MatchWorld() { Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr); }
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    // Stops the rest of the match from answering a touch, a landing or a run
    // request, so a test sees the reaction logic alone. The circle keeps its
    // own EnemyScore listener.
    void Isolate() {
        const EventTypes downstream[] = {EventTypes::EnemyBallContact,
                                         EventTypes::PlayerGroupBallContact,
                                         EventTypes::ScoreCheck,
                                         EventTypes::DunkJump,
                                         EventTypes::DunkStart,
                                         EventTypes::DunkStop,
                                         EventTypes::EnemyShotToPlayerArea,
                                         EventTypes::PlayerShotToEnemyArea,
                                         EventTypes::EnemyScore,
                                         EventTypes::PlayerScore};
        for (EventTypes type : downstream) {
            for (const auto& listener : Bus().Listeners(type)) {
                if (listener.Target() != static_cast<const void*>(&Circle())) {
                    Bus().Unregister(type, listener);
                }
            }
        }
    }
    Vond::Managers::Events::EventManager& Bus() {
        return *Vond::Managers::MainManager::Instance()->GetEventManager();
    }
    Vond::Dunewave::BallReactionManager& Reactions() { return *registry->BallReactionManager.Get(); }
    Vond::Dunewave::BallController& Ball() { return *registry->BallController.Get(); }
    Vond::Dunewave::EnemyManager& Enemies() { return *registry->EnemyManager.Get(); }
    Vond::Dunewave::ReactionCircle& Circle() { return *Reactions().ReactionCircle.Get(); }
    Engine::Object& Find(const std::string& name) { return *runtime.FindObject(name); }
    int Count(EventTypes type) const {
        int n = 0;
        for (EventTypes t : raised) {
            n += t == type ? 1 : 0;
        }
        return n;
    }
    void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(seconds);
        }
    }
    // Runs frames until `done` holds or `maxSeconds` of game time pass; true when it held.
    template <typename F> bool RunUntil(F done, double maxSeconds, double frame = 1.0 / 60.0) {
        for (double t = 0; t < maxSeconds; t += frame) {
            if (done()) {
                return true;
            }
            runtime.Step(frame);
        }
        return done();
    }

    Engine::Runtime runtime;
    Engine::Scene* match = nullptr;
    Vond::Dunewave::MatchClassesReferences* registry = nullptr;
    std::vector<EventTypes> raised;
};

struct MatchFixture : ::testing::Test {
    std::unique_ptr<MatchWorld> world;
    void SetUp() override { world = std::make_unique<MatchWorld>(20240601u); }
    void TearDown() override { world.reset(); }
    MatchWorld& W() { return *world; }
};

} // namespace MatchTest
