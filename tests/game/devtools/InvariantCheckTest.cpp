// The soak run's invariants, each broken on purpose in a short autoplay run:
// the run stops with the broken one named. A clean run is the soak test
// itself (tests/app/SoakTest.cpp).

#include "engine/core/Runtime.hpp"
#include "game/devtools/AutoplayRunner.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"
#include "tests/game/devtools/AutoplayFixture.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Vond::EventTypes;
using Vond::PoolID;
using Vond::DevTools::AutoplayRunner;
using Vond::DevTools::AutoplaySettings;
using Vond::DevTools::InvariantCheck;
using Vond::DevTools::MatchRecord;
using Vond::Managers::MainManager;
using Vond::Managers::Events::Listener;

// A listener target whose handler does nothing, because only its presence in the event lists
// matters.
struct Stray {
    void Heard() {}
    // Registered inside a level end, after the sweep: still listed once the end is over.
    void RegisterLate() {
        // The last argument asks for automatic removal, which is what the final case needs to find
        // left over.
        MainManager::Instance()->GetEventManager()->Register(EventTypes::LevelStart,
                                                             Listener::Of<&Stray::Heard>(this), true);
    }
};

TEST(InvariantCheck, EachBrokenInvariantStopsTheRunNamingIt) {
    struct Case {
        const char* name;
        const char* expected; // a part of the runner's error
        // Called after every frame of the run; `matches` finished so far.
        std::function<void(Engine::Runtime&, int matches, long long frame)> breakIt;
        // Set for the last case alone; the others are called after each frame instead.
        bool beforeRunner = false; // breakIt once, before the runner (and its check) exists
    };
    // Declared outside the loop so that it outlives every game whose event lists point to it.
    Stray stray;
    const Case cases[] = {
        {"time scale left at a half", "the time scale is 0.5",
         [](Engine::Runtime& runtime, int, long long) { runtime.GetTime().SetTimeScale(0.5f); }},
        {"pooled objects kept", "holds",
         [](Engine::Runtime&, int matches, long long frame) {
             // The frame number only goes up, so this runs once, in the middle of the run's first
             // match.
             if (matches == 0 && frame == 600) {
                 auto* pools = MainManager::Instance()->GetPoolingManager();
                 const auto& entry = pools->PoolingData->PoolObjects.front();
                 // Takes one object more than the pool's configured count plus the permitted slack
                 // and gives none back. The limit is read from the first entry while the objects
                 // are asked for by id 0, so both must mean the same pool.
                 for (std::size_t i = 0;
                      i < static_cast<std::size_t>(entry.ObjectCount) + InvariantCheck::kPoolSlack + 1; ++i) {
                     pools->GetObjectById(static_cast<PoolID>(0));
                 }
             }
         }},
        {"a listener without removal per match", "listeners after a level end",
         [&stray, registeredFor = -1](Engine::Runtime&, int matches, long long) mutable {
             // Starting at -1 makes the first frame register too; after that one registration
             // follows each finished match. Without the automatic-removal argument they stay
             // listed and add up.
             if (matches != registeredFor) {
                 registeredFor = matches;
                 MainManager::Instance()->GetEventManager()->Register(EventTypes::LevelLoaded,
                                                                      Listener::Of<&Stray::Heard>(&stray));
             }
         }},
        {"objects outliving a level", "objects outlive their level",
         [](Engine::Runtime& runtime, int matches, long long frame) {
             if (matches == 0 && frame == 600) {
                 // The `<=` makes one object more than the slack allows. They go into the manager
                 // scene, so the end of the level does not take them along.
                 for (std::size_t i = 0; i <= InvariantCheck::kObjectSlack; ++i) {
                     runtime.Scenes().GetSceneByName("ManagerScene")->CreateObject("Stray");
                 }
             }
         }},
        {"an automatic removal that survives the end", "listeners with automatic removal are still listed",
         [&stray](Engine::Runtime&, int, long long) {
             // Each LevelFinish then calls RegisterLate, which adds the LevelStart listener while
             // the level is ending.
             MainManager::Instance()->GetEventManager()->Register(EventTypes::LevelFinish,
                                                                  Listener::Of<&Stray::RegisterLate>(&stray));
         },
         true},
    };
    // Every case boots a fresh game with the same seeds, so damage done by one cannot leak into
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevToolsTest::BootedGame game(7u);
        if (c.beforeRunner) {
            c.breakIt(game.runtime, 0, 0);
        }
        AutoplaySettings settings;
        settings.Matches = 3;
        settings.Seed = 24u;
        settings.CheckInvariants = true;
        AutoplayRunner runner(game.runtime, settings);
        int matches = 0;
        long long frame = 0;
        const bool ok = runner.Run(
            game.platform, [&](const MatchRecord&) { ++matches; },
            [&] {
                // Raised before the call, so the first frame is number 1. The match count stays 0
                // until the first record is handed over.
                ++frame;
                if (!c.beforeRunner) {
                    c.breakIt(game.runtime, matches, frame);
                }
            });
        EXPECT_FALSE(ok);
        EXPECT_NE(runner.Error().find("invariant broken after match "), std::string::npos) << runner.Error();
        // The prefix shows that the invariant check ended the run, this part that it named the
        // invariant broken here and not another.
        EXPECT_NE(runner.Error().find(c.expected), std::string::npos) << runner.Error();
        // At most two records may arrive: the run has to stop before it completes all three
        // matches.
        EXPECT_LT(matches, 3) << runner.Error();
    }
}

} // namespace
