#pragma once
// Plays whole matches of the booted game headless, the player's side played
// as a person plays it, through the pointer only: a tap on the start screen,
// then the autopilot steering the joystick and dragging every serve and dunk.
// Counts, per match, how often the partner and the enemies reach the balls
// they run for, the touches of each side, and the longest rally in game
// seconds.

#include "tests/game/devtools/AutoplayFixture.hpp"

#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "game/devtools/Autopilot.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/EnemyManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

#include <algorithm>

using Vond::EventTypes;

namespace TeamsTest {

using namespace Vond::Dunewave;
using Vond::Managers::Events::BallContactArgs;
using Vond::Managers::Events::EventArgs;

struct MatchTally {
    int partnerRuns = 0, partnerReached = 0;
    int enemyRuns = 0, enemyReached = 0;
    int playerTouches = 0, partnerTouches = 0, enemyTouches = 0;
    int rallies = 0, playerPoints = 0, enemyPoints = 0;
    int successes = 0, fails = 0;
    float longestRally = 0.0f; // game seconds from the serve's strike to the point
    bool finished = false;
};

class RallyHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kMatchLimit = 900.0; // game seconds before a match counts as stuck
    static constexpr float kSkill = 0.7f;        // the autopilot's default, a fair player

    RallyHarness(std::uint32_t seed, int tier) : game(seed, tier), seed(seed) {
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const EventArgs* args) { Observe(type, args); });
    }
    ~RallyHarness() { Vond::Managers::Events::EventManager::SetRaiseObserver(nullptr); }
    RallyHarness(const RallyHarness&) = delete;
    RallyHarness& operator=(const RallyHarness&) = delete;

    // Unfinished when the level never showed its start screen, the tap did not
    // start it, or the match ran past the limit.
    MatchTally Play() {
        auto* hub = game.runtime.FindFirst<Vond::Managers::MainManager>();
        auto waiting = [&] {
            const Engine::Object* screen = hub ? hub->gameStartController->Tutorial.Get() : nullptr;
            return MatchClassesReferences::Instance() && screen && screen->ActiveInHierarchy();
        };
        for (int frame = 0; frame < 600 && !waiting(); ++frame) {
            game.runtime.Step(kFrame);
        }
        if (!waiting()) {
            return tally;
        }
        Vond::DevTools::Autopilot pilot(game.runtime, kSkill, seed); // made after the load: taps no start
        Engine::Input& input = game.runtime.GetInput();
        input.PointerDown({540.0f, 960.0f});
        game.runtime.Step(kFrame);
        input.PointerUp({540.0f, 960.0f});
        game.runtime.Step(kFrame);
        if (!started) {
            return tally;
        }
        const double start = Now();
        while (!tally.finished && Now() - start < kMatchLimit) {
            pilot.BeforeFrame();
            game.runtime.Step(kFrame);
        }
        tally.partnerRuns = Players().PartnerCircleRuns();
        tally.enemyRuns = Enemies().CircleRuns();
        return tally;
    }

private:
    PlayerCharacterManager& Players() {
        return *MatchClassesReferences::Instance()->PlayerCharacterManager.Get();
    }
    EnemyManager& Enemies() { return *MatchClassesReferences::Instance()->EnemyManager.Get(); }
    double Now() const { return game.runtime.GetTime().GameTimeD(); }

    void Observe(EventTypes type, const EventArgs* args) {
        switch (type) {
        case EventTypes::LevelStart:
            started = true;
            break;
        case EventTypes::PlayerServicesBallContact:
        case EventTypes::EnemyServicesBallContact:
            rallyStart = Now();
            break;
        case EventTypes::PlayerGroupBallContact: {
            const Character* who = static_cast<const BallContactArgs*>(args)->Value->character;
            (who->CharacterType == CharacterType::Player ? tally.playerTouches : tally.partnerTouches)++;
            tally.partnerReached += who->CharacterType == CharacterType::PlayerPartner ? 1 : 0;
            break;
        }
        case EventTypes::EnemyBallContact:
            tally.enemyTouches++;
            tally.enemyReached++;
            break;
        case EventTypes::PlayerScore:
        case EventTypes::EnemyScore:
            tally.rallies++;
            (type == EventTypes::PlayerScore ? tally.playerPoints : tally.enemyPoints)++;
            tally.longestRally = std::max(tally.longestRally, static_cast<float>(Now() - rallyStart));
            break;
        case EventTypes::LevelSuccess:
        case EventTypes::LevelFail:
            (type == EventTypes::LevelSuccess ? tally.successes : tally.fails)++;
            tally.finished = true;
            break;
        default:
            break;
        }
    }

    DevToolsTest::BootedGame game;
    std::uint32_t seed;
    MatchTally tally;
    double rallyStart = 0.0;
    bool started = false;
};

} // namespace TeamsTest
