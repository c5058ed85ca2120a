#include "game/devtools/MatchStats.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <gtest/gtest.h>
#include <memory>

using Vond::EventTypes;

namespace {

using Vond::DevTools::MatchRecord;
using Vond::DevTools::MatchStats;
using Vond::Dunewave::BallContactInfo;
using Vond::Dunewave::CharacterType;
using Vond::Dunewave::MatchStreamPassType;
using Vond::Managers::Events::BallContactArgs;
using Vond::Managers::Events::EventManager;

// A bare hub with its bus and three athletes; the test plays the match's side
// of the bus by hand, so each count can be traced to the raises that made it.
struct BareHub : ::testing::Test {
    BareHub() : runtime(5u) {
        runtime.Scenes().Register("ManagerScene", "Scenes/ManagerScene.scene", [](Engine::Scene& scene) {
            scene.CreateObject("MainManager").AddComponent<Vond::Managers::MainManager>();
        });
        // A won match sends the hub to the menu; an empty one is enough here.
        runtime.Scenes().Register("GameMainMenu", "Scenes/GameMainMenu.scene",
                                  [](Engine::Scene& scene) { scene.CreateObject("MainMenu"); });
        runtime.Scenes().LoadSceneNow("ManagerScene");
        player = &runtime.CreateObject("Player").AddComponent<Vond::Dunewave::PlayerPartnerController>();
        player->CharacterType = CharacterType::Player;
        partner = &runtime.CreateObject("Partner").AddComponent<Vond::Dunewave::PlayerPartnerController>();
        partner->CharacterType = CharacterType::PlayerPartner;
        enemy = &runtime.CreateObject("Enemy").AddComponent<Vond::Dunewave::EnemyCharacterController>();
        enemy->CharacterType = CharacterType::Enemy1;
        stats = std::make_unique<MatchStats>(runtime);
        stats->OnMatchEnd = [this](const MatchRecord&) { ++ends; };
        Raise(EventTypes::LevelLoaded);
    }
    EventManager& Bus() { return *Vond::Managers::MainManager::Instance()->GetEventManager(); }
    void Raise(EventTypes type) { Bus().InvokeEvent(type); }
    // A touch whose outgoing ball is `kind`, as the side's manager would write it.
    void Touch(EventTypes type, Vond::Dunewave::Character* who, MatchStreamPassType kind, bool dunk = false) {
        BallContactInfo info;
        info.character = who;
        info.BallReactionInfo = std::make_shared<Vond::Dunewave::BallReactionInfo>();
        info.BallReactionInfo->Dunk = dunk;
        info.MatchStreamPassType = kind;
        BallContactArgs args(&info);
        Bus().InvokeEvent(type, &args);
    }

    Engine::Runtime runtime;
    Vond::Dunewave::Character* player = nullptr;
    Vond::Dunewave::Character* partner = nullptr;
    Vond::Dunewave::Character* enemy = nullptr;
    std::unique_ptr<MatchStats> stats;
    int ends = 0;
};

TEST_F(BareHub, CountsTouchesRunsDunksAndPointsOfOneMatch) {
    Raise(EventTypes::LevelStart);
    runtime.Step(0.5);
    // Rally 1: the player passes, the partner reaches the pass and attacks;
    // an enemy receives, its teammate misses the pass: the player's point.
    Touch(EventTypes::PlayerGroupBallContact, player, MatchStreamPassType::PlayerToPlayerPartner);
    Touch(EventTypes::PlayerGroupBallContact, partner, MatchStreamPassType::PlayerToEnemyArea);
    Raise(EventTypes::PlayerShotToEnemyArea);
    Touch(EventTypes::EnemyBallContact, enemy, MatchStreamPassType::EnemyToEnemy);
    Raise(EventTypes::PlayerScore);
    // Rally 2: a partner's dunk, reached by an enemy whose dunk wins the point.
    Touch(EventTypes::PlayerGroupBallContact, partner, MatchStreamPassType::PlayerToEnemyArea, true);
    Raise(EventTypes::PlayerPartnerDunk);
    Raise(EventTypes::PlayerShotToEnemyArea);
    Touch(EventTypes::EnemyBallContact, enemy, MatchStreamPassType::EnemyToPlayerArea, true);
    Raise(EventTypes::EnemyScore);
    Raise(EventTypes::PlayerScore);
    Raise(EventTypes::PlayerScore);
    Raise(EventTypes::LevelSuccess);
    Raise(EventTypes::LevelSuccess); // a faulty second end is counted, not recorded twice

    const MatchRecord& r = stats->Current();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(r.Winner, Vond::DevTools::MatchWinner::Player);
    EXPECT_EQ(r.PlayerScore, 3);
    EXPECT_EQ(r.EnemyScore, 1);
    EXPECT_EQ(r.Rallies, 4);
    EXPECT_EQ(r.TouchesPlayer, 3);
    EXPECT_EQ(r.TouchesEnemy, 2);
    EXPECT_EQ(r.DunksPlayer, 1);
    EXPECT_EQ(r.DunksEnemy, 1);
    EXPECT_EQ(r.PartnerRuns, 1);
    EXPECT_EQ(r.PartnerReached, 1);
    EXPECT_EQ(r.EnemyRuns, 3); // two attacks and one pass between enemies
    EXPECT_EQ(r.EnemyReached, 2);
    EXPECT_EQ(r.LevelSuccessRaised, 2);
    EXPECT_EQ(r.LevelFailRaised, 0);
    EXPECT_GT(r.Frames, 0u);
}

TEST_F(BareHub, APassThePlayerTakesFromThePartnerCountsForNeitherAndALandedPassIsMissed) {
    Raise(EventTypes::LevelStart);
    Touch(EventTypes::PlayerGroupBallContact, player, MatchStreamPassType::PlayerToPlayerPartner);
    Touch(EventTypes::PlayerGroupBallContact, player, MatchStreamPassType::PlayerToEnemyArea);
    EXPECT_EQ(stats->Current().PartnerRuns, 0);
    EXPECT_EQ(stats->Current().PartnerReached, 0);
    Touch(EventTypes::PlayerGroupBallContact, player, MatchStreamPassType::PlayerToPlayerPartner);
    Raise(EventTypes::EnemyScore); // the pass landed before the partner got there
    EXPECT_EQ(stats->Current().PartnerRuns, 1);
    EXPECT_EQ(stats->Current().PartnerReached, 0);
    EXPECT_EQ(stats->Current().TouchesPlayer, 3);
}

TEST_F(BareHub, CountsTheBallCrossingTheNetBelowItsTopDuringARallyOnly) {
    auto& registry = runtime.CreateObject("Match").AddComponent<Vond::Dunewave::MatchClassesReferences>();
    registry.MakeInstance();
    Engine::Object& ball = runtime.CreateObject("Ball");
    registry.BallController.Reset(&ball.AddComponent<Vond::Dunewave::BallController>());
    auto flyThrough = [&](std::initializer_list<glm::vec3> path) {
        for (glm::vec3 at : path) {
            ball.SetPosition(at);
            stats->AfterFrame();
        }
    };
    Raise(EventTypes::LevelStart);
    flyThrough({{0, 1, -2}, {0, 1, 2}}); // no serve struck yet: not a rally
    Raise(EventTypes::EnemyServicesBallContact);
    flyThrough({{0, 3.0f, 2}, {0, 2.5f, -1}}); // over the top
    flyThrough({{0, 2.0f, -1}, {0, 2.1f, 0}}); // onto the net's plane: not across yet
    flyThrough({{0, 2.2f, 1}, {1, 2.0f, -3}}); // across below the top, and back again
    EXPECT_EQ(stats->Current().ThroughNet, 2);
    Raise(EventTypes::PlayerScore);
    flyThrough({{0, 1, 2}, {0, 1, -2}}); // the ball rolls back after the point
    EXPECT_EQ(stats->Current().ThroughNet, 2);
}

TEST_F(BareHub, EventsOutsideAMatchCountNothingAndTheLevelSweepDropsItsListeners) {
    Touch(EventTypes::PlayerGroupBallContact, player, MatchStreamPassType::PlayerToPlayerPartner);
    Raise(EventTypes::PlayerScore);
    EXPECT_EQ(stats->MatchesStarted(), 0);
    Raise(EventTypes::LevelStart);
    Raise(EventTypes::LevelRestart); // sweeps the per-level listeners
    Raise(EventTypes::PlayerScore);
    EXPECT_EQ(stats->Current().PlayerScore, 0);
    Raise(EventTypes::LevelLoaded);
    Raise(EventTypes::PlayerScore);
    EXPECT_EQ(stats->Current().PlayerScore, 1);
}

} // namespace
