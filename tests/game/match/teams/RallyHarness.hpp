#pragma once
// Plays whole matches headless with the real referee, serve and dunk, and a
// plain stand-in for the person: it aims every serve at a random point of the
// enemy half and runs the player's athlete straight at each ball meant for it
// (one the partner was not sent for) at the athlete's speed. Counts, per match,
// how often the partner and the enemies reach the balls they run for, the
// touches of each side, and the longest rally in game seconds.

#include "tests/game/match/MatchFixture.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/VMath.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/customisation/UpgradeManager.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/match/CharacterGoTargetPosition.hpp"
#include "game/match/CharacterJoystickMoveController.hpp"
#include "game/match/EnemyCharacterController.hpp"
#include "game/match/EnemyManager.hpp"
#include "game/match/PlayerCharacterManager.hpp"
#include "game/match/PlayerPartnerController.hpp"

#include <algorithm>
#include <memory>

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

    RallyHarness(std::uint32_t seed, int tier) : bot(seed ^ 0x9e3779b9u) {
        world = std::make_unique<MatchTest::MatchWorld>(seed, false);
        world->runtime.Get<Engine::PrefsStore>().SetInt("TournamentLig", tier);
        world->registry->RegisterAllClass();
        Vond::Managers::Events::EventManager::SetRaiseObserver(
            [this](EventTypes type, const EventArgs* args) { Observe(type, args); });
    }

    MatchTally Play() {
        world->Bus().InvokeEvent(EventTypes::LevelStart);
        const double start = Now();
        while (!tally.finished && Now() - start < kMatchLimit) {
            BotFrame();
            runsBeforeStep = Players().PartnerCircleRuns();
            world->runtime.Step(kFrame);
        }
        tally.partnerRuns = Players().PartnerCircleRuns();
        tally.enemyRuns = Enemies().CircleRuns();
        return tally;
    }

private:
    PlayerCharacterManager& Players() { return *world->registry->PlayerCharacterManager.Get(); }
    EnemyManager& Enemies() { return world->Enemies(); }
    double Now() const { return world->runtime.GetTime().GameTimeD(); }

    void Observe(EventTypes type, const EventArgs* args) {
        switch (type) {
        case EventTypes::PlayerGoingToUseServiceReached:
            aimServe = true;
            break;
        case EventTypes::PlayerServicesBallContact:
        case EventTypes::EnemyServicesBallContact:
            rallyStart = Now();
            [[fallthrough]];
        case EventTypes::EnemyShotToPlayerArea:
            checkBall = true;
            break;
        case EventTypes::PlayerGroupBallContact: {
            const Character* who = static_cast<const BallContactArgs*>(args)->value->character;
            (who->CharacterType == CharacterType::Player ? tally.playerTouches : tally.partnerTouches)++;
            tally.partnerReached += who->CharacterType == CharacterType::PlayerPartner ? 1 : 0;
            checkBall = true;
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
            chasing = false;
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

    void BotFrame() {
        ReactionCircle& circle = world->Circle();
        CharacterJoystickMoveController& player = *Players().PlayerCharacter.Get();
        if (aimServe) {
            aimServe = false;
            Vond::Managers::Events::Vector3Args aim(bot.Range(-2.0f, 2.0f), 0.0f, bot.Range(2.0f, 5.0f));
            world->Bus().InvokeEvent(EventTypes::PlayerServicesStart, &aim);
        }
        if (checkBall) {
            checkBall = false;
            // The ball is the player's when the circle lets the player in and the
            // partner was not sent for it in the frame that played the hit.
            chasing =
                circle.playerReactActive && circle.Empty && Players().PartnerCircleRuns() == runsBeforeStep;
        }
        if (!chasing) {
            return;
        }
        if (!circle.Empty) {
            chasing = false;
            return;
        }
        const glm::vec3 goal = circle.Owner().Position();
        const glm::vec3 at = player.Owner().Position();
        const float step = UpgradeManager::kBaseSpeed * static_cast<float>(kFrame);
        player.Owner().SetPosition(Engine::Math::MoveTowards(at, {goal.x, at.y, goal.z}, step));
        if (Engine::Math::Distance(player.Owner().Position(), {goal.x, at.y, goal.z}) < 0.5f) {
            chasing = false;
            circle.CharacterContact(player);
        }
    }

    std::unique_ptr<MatchTest::MatchWorld> world;
    Engine::Random bot;
    MatchTally tally;
    double rallyStart = 0.0;
    bool aimServe = false, checkBall = false, chasing = false;
    int runsBeforeStep = 0;
};

} // namespace TeamsTest
