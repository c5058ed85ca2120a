// The enemy team: who receives, the receive's pass or dunk set, the attack and
// its landing ranges, and the walk back to the waiting spots.

#include "TeamsFixture.hpp"

#include "engine/core/Object.hpp"

#include <algorithm>

using Vond::EventTypes;

namespace TeamsTest {
namespace {

using EnemyTeamTest = TeamsFixture;

// The referee's part in an enemy rally: each enemy contact goes to the team.
void RelayEnemyContact(const Vond::Managers::Events::EventArgs* args) {
    // The cast gives null for missing arguments or another argument type, and such an event is
    // then passed over.
    auto* contact = dynamic_cast<const Vond::Managers::Events::BallContactArgs*>(args);
    if (contact && contact->Value) {
        MatchClassesReferences::Instance()->EnemyManager.Get()->EnemyBallContact(*contact->Value);
    }
}

TEST_F(EnemyTeamTest, TheNearerEnemyReceivesAndEnemyTwoOnATie) {
    struct Case {
        glm::vec3 one, two;
        bool enemy1Runs;
    };
    // The three cases compare distances from this point: 1 against 1, then 0.9 against 1, then
    // about 2.24 against 0.5.
    const glm::vec3 c(0.0f, 0.0f, 3.0f);
    const Case cases[] = {
        {c + glm::vec3(1.0f, 0, 0), c + glm::vec3(-1.0f, 0, 0), false}, // a tie: enemy 2
        {c + glm::vec3(0.9f, 0, 0), c + glm::vec3(-1.0f, 0, 0), true},
        {c + glm::vec3(2.0f, 0, 1), c + glm::vec3(0, 0, 0.5f), false},
    };
    for (const Case& k : cases) {
        // Both runs are stopped first, or the runner of the previous case would still count as
        // running.
        Enemy1().Mover()->MoveTween.Kill();
        Enemy2().Mover()->MoveTween.Kill();
        W().Circle().Owner().SetPosition(c);
        Put(Enemy1(), k.one);
        Put(Enemy2(), k.two);
        // Starts at one so that the reset to zero, which opens a new enemy rally, can be seen.
        Enemies().ShotCounter = 1;
        Enemies().PlayerShotToEnemyArea();
        EXPECT_EQ(Enemies().ShotCounter, 0);
        EXPECT_EQ(Running(Enemy1()), k.enemy1Runs);
        EXPECT_EQ(Running(Enemy2()), !k.enemy1Runs);
    }
}

TEST_F(EnemyTeamTest, TheReceivePassesToTheTeammatesSideAndADunkSetLandsOneMetreFromTheNet) {
    for (bool byEnemy1 : {true, false}) {
        for (bool dunkSet : {false, true}) {
            SCOPED_TRACE(testing::Message() << (byEnemy1 ? "enemy 1" : "enemy 2") << " dunk set " << dunkSet);
            Character& toucher = byEnemy1 ? static_cast<Character&>(Enemy1()) : Enemy2();
            Character& mate = byEnemy1 ? static_cast<Character&>(Enemy2()) : Enemy1();
            // Both are put back for each case because the contact sends one of them running. Enemy
            // 1 stands at positive x, so its pass must land at negative x, and the other way
            // round.
            Put(Enemy1(), {1.3f, 0.0f, 3.5f});
            Put(Enemy2(), {-1.3f, 0.0f, 3.5f});
            Enemy1().Mover()->MoveTween.Kill();
            Enemy2().Mover()->MoveTween.Kill();
            Tier().EnemyDunkPercent = PercentFor(dunkSet);
            Enemies().ShotCounter = 0;
            BallContactInfo info = Touch(toucher);
            Enemies().EnemyBallContact(info);
            EXPECT_EQ(info.MatchStreamPassType, MatchStreamPassType::EnemyToEnemy);
            EXPECT_EQ(Enemies().ShotCounter, 1);
            // The teammate sets off to make the next touch, and the one who has just passed stays
            // where it is.
            EXPECT_TRUE(Running(mate));
            EXPECT_FALSE(Running(toucher));
            const glm::vec3 p = CirclePosition();
            if (byEnemy1) {
                EXPECT_GE(p.x, -3.0f);
                EXPECT_LE(p.x, -1.5f);
            } else {
                EXPECT_GE(p.x, 1.5f);
                EXPECT_LE(p.x, 3.0f);
            }
            const auto& heights = *Data().BallShotHeightData;
            EXPECT_EQ(W().Circle().DunkStatus, dunkSet);
            if (dunkSet) {
                // A dunk set has one fixed depth taken from the court data, while an ordinary pass
                // may fall anywhere from 2 to 5 m.
                EXPECT_FLOAT_EQ(p.z, Data().CourtTargetData->EnemyDunkSetDepth);
                EXPECT_FLOAT_EQ(LastApex(), heights.DunkPassHeight);
            } else {
                EXPECT_GE(p.z, 2.0f);
                EXPECT_LE(p.z, 5.0f);
                EXPECT_FLOAT_EQ(LastApex(), heights.StandardPassHeight);
            }
        }
    }
}

TEST_F(EnemyTeamTest, ADunkSetChanceOfZeroStillSetsOnAZeroDraw) {
    Put(Enemy1(), {1.3f, 0.0f, 3.5f});
    // The comparison is percent >= draw. A chance of 0 therefore succeeds on a draw of 0, and 0.25
    // does no better because it still falls short of 1. At 99 each of the hundred draws from 0 to
    // 99 succeeds.
    for (float percent : {0.0f, 0.25f, 99.0f}) {
        Tier().EnemyDunkPercent = percent;
        int sets = 0;
        for (int i = 0; i < 400; ++i) {
            // The look ahead has to come before the contact, which uses up the draw. A draw made
            // in between would put the prediction out of step.
            const bool expected = percent >= static_cast<float>(PeekPercentDraw());
            Enemies().ShotCounter = 0;
            BallContactInfo info = Touch(Enemy1());
            Enemies().EnemyBallContact(info);
            EXPECT_EQ(W().Circle().DunkStatus, expected);
            sets += W().Circle().DunkStatus ? 1 : 0;
        }
        if (percent < 1.0f) {
            // One in 100 gives about 4 sets in 400 tries, so the upper bound of 15 is generous.
            EXPECT_GT(sets, 0); // about 1 in 100
            EXPECT_LT(sets, 15);
        } else {
            EXPECT_EQ(sets, 400);
        }
    }
}

TEST_F(EnemyTeamTest, TheAttackLandsInThePlayersHalfADunkDeeperAndLower) {
    // Collects the smallest and largest landing coordinates. Its limits start reversed, so the
    // first point added sets them all.
    struct Range {
        float minZ = 10, maxZ = -10, minX = 10, maxX = -10;
        void Add(glm::vec3 p) {
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        }
    };
    Tier().EnemyDunkHeightDifficulty = 0.5f;
    Range shot, dunk;
    for (int i = 0; i < 300; ++i) {
        for (bool isDunk : {false, true}) {
            Put(Enemy2(), {-1.0f, 0.0f, 1.0f});
            // A counter of one makes the next contact the attack. At zero it would be handled as
            // the receive and passed to the teammate.
            Enemies().ShotCounter = 1;
            BallContactInfo info = Touch(Enemy2(), isDunk);
            if (!isDunk) {
                // Met as a high pass: the attack's own height clears the net from here
                // to any landing point, so no lift hides the chosen apex.
                const float high = W().Reactions().HighHeightPassReactionInfo->TargetReactionHeight;
                // The ball is moved after Touch and before the contact, so that the attack is
                // worked out from this height.
                W().Ball().Owner().SetPosition({-1.0f, high, 1.0f});
            }
            const int before = W().Count(EventTypes::EnemyShotToPlayerArea);
            Enemies().EnemyBallContact(info);
            EXPECT_EQ(W().Count(EventTypes::EnemyShotToPlayerArea), before + 1);
            EXPECT_EQ(info.MatchStreamPassType, MatchStreamPassType::EnemyToPlayerArea);
            EXPECT_TRUE(W().Circle().PlayerReactActive);
            EXPECT_FALSE(W().Circle().DunkStatus);
            (isDunk ? dunk : shot).Add(CirclePosition());
            // With a difficulty of 0.5 the dunk's apex is 2.0 - 1.9 * 0.5 = 1.05. The standing
            // shot uses the standard pass height.
            EXPECT_FLOAT_EQ(LastApex(),
                            isDunk ? 2.0f - 1.9f * 0.5f : Data().BallShotHeightData->StandardPassHeight);
        }
    }
    EXPECT_GE(shot.minZ, -5.0f);
    EXPECT_LT(shot.minZ, -4.9f);
    EXPECT_LE(shot.maxZ, -2.0f);
    EXPECT_GT(shot.maxZ, -2.1f);
    EXPECT_GE(dunk.minZ, -5.0f);
    EXPECT_LT(dunk.minZ, -4.9f);
    // A dunk keeps to the last 1.5 m of the range, from -3.5 to -5, while the shot above may fall
    // from -2 onwards.
    EXPECT_LE(dunk.maxZ, -3.5f);
    EXPECT_GT(dunk.maxZ, -3.6f);
    // Both kinds of attack share the same width, so one set of x checks serves for the two.
    for (const Range* r : {&shot, &dunk}) {
        EXPECT_GE(r->minX, -2.0f);
        EXPECT_LT(r->minX, -1.9f);
        EXPECT_LE(r->maxX, 2.0f);
        EXPECT_GT(r->maxX, 1.9f);
    }
}

TEST_F(EnemyTeamTest, TwoTouchesPerRallyInPlayTheReceiveThenTheAttack) {
    // From the landing point (1, 0, 3) enemy 1 is about 0.58 away and enemy 2 about 2.35, which
    // settles who receives.
    Put(Enemy1(), {1.3f, 0.0f, 3.5f});
    Put(Enemy2(), {-1.3f, 0.0f, 3.5f});
    Tier().EnemyDunkPercent = 0.0f;
    W().Ball().Owner().SetPosition({0.0f, 1.5f, -4.0f});
    BallContactInfo over;
    over.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    // The shot is sent off before the team is told of it, because the receiver is chosen by its
    // distance from the landing circle.
    W().Reactions().BallContact({1.0f, 0.0f, 3.0f}, Data().BallShotHeightData->StandardPassHeight, false,
                                over, false);
    Enemies().PlayerShotToEnemyArea();
    // Without the referee, hand each enemy contact to the team as it would.
    std::vector<Character*> touchers;
    // The observer goes on filling W().raised while it notes who touched the ball, so the events
    // can still be counted below.
    Vond::Managers::Events::EventManager::SetRaiseObserver(
        [this, &touchers](EventTypes type, const Vond::Managers::Events::EventArgs* args) {
            W().raised.push_back(type);
            if (type == EventTypes::EnemyBallContact) {
                auto* contact = dynamic_cast<const Vond::Managers::Events::BallContactArgs*>(args);
                touchers.push_back(contact->Value->character);
            }
        });
    // The observer merely records. This listener is what passes each contact on to the enemy team
    // and so keeps the rally going.
    W().Bus().Register(EventTypes::EnemyBallContact,
                       Vond::Managers::Events::Listener::Of<&RelayEnemyContact>(), true);
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::EnemyShotToPlayerArea) > 0; }, 8.0));
    // Asserted, not just expected, because the next lines index the first two entries. A third
    // touch would fail here too.
    ASSERT_EQ(touchers.size(), 2u);
    EXPECT_EQ(touchers[0], &Enemy1()); // nearer to (1, 0, 3)
    EXPECT_EQ(touchers[1], &Enemy2());
    EXPECT_LT(CirclePosition().z, 0.0f);
}

} // namespace
} // namespace TeamsTest
