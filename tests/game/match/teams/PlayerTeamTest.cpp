// Who of the player's side meets an enemy ball, where the partner waits, and
// the player team's tuning as refreshed from upgrades and saved settings.

#include "TeamsFixture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/VMath.hpp"
#include "game/frame/events/EventManager.hpp"

using Vond::EventTypes;
using Vond::Customisation::UpgradeManager;

namespace TeamsTest {
namespace {

using PlayerTeamTest = TeamsFixture;

TEST_F(PlayerTeamTest, ThePartnerGoesUnlessThePlayerIsNearerThanThreeQuartersOfItsDistance) {
    struct Case {
        float player, partner; // m from the circle
        bool partnerRuns;
    };
    const Case cases[] = {
        {1.0f, 1.0f, true},     // a tie: the partner goes
        {1.0f, 1.3f, true},     // 0.975 < 1.0
        {1.0f, 1.4f, false},    // 1.05: the player must go
        {2.0f, 0.5f, true},     // partner plainly nearer
        {0.0f, 0.0001f, false}, // player on the centre: 0.75 x partner is not below 0
    };
    const glm::vec3 c(0.0f, 0.0f, -3.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "player " << k.player << " partner " << k.partner);
        Partner().Mover()->MoveTween.Kill();
        W().Circle().Owner().SetPosition(c);
        Put(Player(), c + glm::vec3(-k.player, 0.0f, 0.0f));
        Put(Partner(), c + glm::vec3(0.0f, 0.0f, -k.partner));
        Players().PassCounter = 2;
        const int runs = Players().PartnerCircleRuns();
        Players().EnemyShotToPlayerArea();
        EXPECT_EQ(Players().PassCounter, 0);
        EXPECT_EQ(Running(Partner()), k.partnerRuns);
        EXPECT_EQ(Players().PartnerCircleRuns(), runs + (k.partnerRuns ? 1 : 0));
    }
}

TEST_F(PlayerTeamTest, ThePartnerRunsToHalfAMetreShortOfTheCircleAndTakesTheBall) {
    Put(Player(), {-2.0f, 0.0f, -1.0f});
    Put(Partner(), {1.3f, 0.0f, -4.0f});
    W().Ball().Owner().SetPosition({0.0f, 2.5f, 5.0f});
    BallContactInfo serve;
    serve.MatchStreamPassType = MatchStreamPassType::EnemyToPlayerArea;
    W().Reactions().BallContact({1.0f, 0.0f, -3.0f}, 2.5f, false, serve, false);
    Players().EnemyShotToPlayerArea();
    ASSERT_TRUE(Running(Partner()));
    // Stop at the run's end, before the reaction slides the partner under the ball.
    ASSERT_TRUE(W().RunUntil([&] { return !Running(Partner()); }, 4.0));
    const glm::vec3 at = Partner().Owner().Position();
    EXPECT_NEAR(Engine::Math::Distance(at, {1.0f, 0.0f, -3.0f}), 0.5f, 0.02f);
    EXPECT_LT(at.z, -3.0f); // on the partner's side of the circle (it came from z = -4)
    EXPECT_FALSE(W().Circle().Empty);
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::PlayerGroupBallContact) > 0; }, 3.0));
    EXPECT_EQ(W().Reactions().LastContact().character, &Partner());
}

TEST_F(PlayerTeamTest, AfterAnEnemyPointThePartnerWaitsOnTheOtherSideABandDeeper) {
    struct Case {
        glm::vec3 player;
        AreaSide side;
        Area area;
    };
    const Case cases[] = {
        {{-1.3f, 0.0f, -1.0f}, AreaSide::RightSide, Area::Back}, // left front
        {{1.0f, 0.0f, -3.0f}, AreaSide::LeftSide, Area::Back},   // right middle
        {{-1.0f, 0.0f, -5.0f}, AreaSide::RightSide, Area::Mid},  // left back
        {{0.0f, 0.0f, -5.0f}, AreaSide::LeftSide, Area::Mid},    // x = 0 counts as the right side
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "player at " << k.player.x << ", " << k.player.z);
        Engine::LogCapture log;
        Put(Player(), k.player);
        W().Bus().InvokeEvent(EventTypes::EnemyScore);
        W().Frames(12); // 0.2 s: the walk waits a quarter second
        EXPECT_FALSE(Running(Partner()));
        W().Frames(4);
        ASSERT_TRUE(Running(Partner()));
        ASSERT_TRUE(W().RunUntil([&] { return !Running(Partner()); }, 5.0));
        W().Frames(40); // the turn to the net
        EXPECT_TRUE(InGroup(Partner().Owner().Position(), k.side, k.area));
        EXPECT_EQ(log.Count("PartnerPlacementData"), 1);
        const glm::vec3 facing = Partner().Owner().Forward();
        EXPECT_GT(facing.z, 0.999f); // straight at the net
    }
}

TEST_F(PlayerTeamTest, AWalkAskedForBeforeARunToTheCircleNeverPullsThePartnerOffTheBall) {
    Put(Player(), {-2.0f, 0.0f, -1.0f});
    Put(Partner(), {1.0f, 0.0f, -3.5f});
    Players().PlayerPartnerGoToWaitPosition(std::nullopt);
    W().Circle().Owner().SetPosition({1.5f, 0.0f, -2.0f});
    Players().PlayerPartnerGoToReactionCircle();
    const glm::vec3 target(1.5f, 0.0f, -2.0f);
    W().Frames(30); // past the quarter second of the earlier walk
    ASSERT_TRUE(Running(Partner()));
    ASSERT_TRUE(W().RunUntil([&] { return !Running(Partner()); }, 4.0));
    EXPECT_NEAR(Engine::Math::Distance(Partner().Owner().Position(), target), 0.5f, 0.02f);
}

TEST_F(PlayerTeamTest, ThePartnerTakesTheSavedValuesAndThePlayerTheUpgrades) {
    PlayerGroupData& data = Players().GroupData();
    const float span = data.MaxDunkHeight - data.MinDunkHeight;
    // Nothing saved: 55 % and 0.75, so a partner dunk comes three quarters of the way down.
    EXPECT_FLOAT_EQ(data.GetPlayerPartnerDunkHeight(), data.MaxDunkHeight - span * 0.75f);
    EXPECT_FLOAT_EQ(data.PlayerPartnerDunkPassPercent, 55.0f);
    // The base upgrades without an upgrade manager, then the manager's values.
    EXPECT_FLOAT_EQ(data.GetPlayerDunkHeight(), data.MaxDunkHeight - span * UpgradeManager::kBasePower);
    EXPECT_FLOAT_EQ(data.PlayerDunkPassPercent, UpgradeManager::kBaseAccuracy);
    Upgrades().Power->Upgrade = {{1.0f}};
    Upgrades().Accuracy->Upgrade = {{80.0f}};
    EXPECT_FLOAT_EQ(data.GetPlayerDunkHeight(), data.MinDunkHeight);
    EXPECT_FLOAT_EQ(data.PlayerDunkPassPercent, 80.0f);

    Store().SetFloat("PlayerPartnerDunkHeightDifficulty", 0.0f);
    Store().SetFloat("PlayerPartnerDunkPassPercent", 10.0f);
    EXPECT_FLOAT_EQ(data.GetPlayerPartnerDunkHeight(), data.MaxDunkHeight);
    EXPECT_FLOAT_EQ(data.PlayerPartnerDunkPassPercent, 10.0f);
}

TEST_F(PlayerTeamTest, RunawayOrBrokenValuesStayWithinTheirRanges) {
    PlayerGroupData& data = Players().GroupData();
    Upgrades().Power->Upgrade = {{3.5f}}; // a level far past the authored table
    Store().SetFloat("PlayerPartnerDunkHeightDifficulty", -2.0f);
    Store().SetFloat("PlayerPartnerDunkPassPercent", 400.0f);
    EXPECT_FLOAT_EQ(data.GetPlayerDunkHeight(), data.MinDunkHeight);        // not below the hit point
    EXPECT_FLOAT_EQ(data.GetPlayerPartnerDunkHeight(), data.MaxDunkHeight); // not above the highest
    EXPECT_FLOAT_EQ(data.PlayerPartnerDunkPassPercent, 100.0f);
}

TEST_F(PlayerTeamTest, ADunkSetChanceOfZeroStillPassesOnAZeroDraw) {
    PlayerGroupData& data = Players().GroupData();
    Engine::Random& random = W().runtime.GetRandom();
    for (float accuracy : {0.0f, 99.0f}) {
        Upgrades().Accuracy->Upgrade = {{accuracy}};
        int sets = 0;
        for (int i = 0; i < 500; ++i) {
            const bool expected = accuracy >= static_cast<float>(PeekPercentDraw());
            const bool set = data.GetPlayerDunkPass(random);
            EXPECT_EQ(set, expected);
            sets += set ? 1 : 0;
        }
        if (accuracy == 0.0f) {
            EXPECT_GT(sets, 0);
            EXPECT_LT(sets, 20);
        } else {
            EXPECT_EQ(sets, 500);
        }
    }
}

TEST_F(PlayerTeamTest, ControlSwitchesTheAthleteAndFromARecordToo) {
    Players().PlayerControlActiveChange(true);
    EXPECT_EQ(Player().MoveControllerStatus, MoveControllerStatus::Active);
    Vond::Managers::Events::BoolArgs off(false);
    Players().PlayerControlActiveChange(&off);
    EXPECT_EQ(Player().MoveControllerStatus, MoveControllerStatus::Deactivate);
    Players().PlayerControlActiveChange(true);
    Players().PlayerControlActiveChange(static_cast<const Vond::Managers::Events::BoolArgs*>(nullptr));
    EXPECT_EQ(Player().MoveControllerStatus, MoveControllerStatus::Deactivate);
}

} // namespace
} // namespace TeamsTest
