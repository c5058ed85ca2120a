/*
 * Checks the match scene as it stands once built and registered, before any frame runs. One test
 * looks up the four athletes by name and checks each one's role, linked parts, animation state and
 * facing; the other checks where the court, waiting and serve points stand. The player's side lies
 * at negative z and the enemy's at positive z, so an athlete facing the net looks along +z or -z
 * by team. Both tests reach objects through the fixture's registry, so its set-up must have run
 * first.
 */
#include "MatchFixture.hpp"

#include "content/match/MatchLayout.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/teams/AreaController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

using MatchTest::MatchFixture;
using namespace Vond::Dunewave;

TEST_F(MatchFixture, TheSceneHoldsFourAnimatedAthletesInTheirRoles) {
    struct Case {
        const char* name;
        CharacterType type;
    };
    for (const Case c :
         {Case{"PlayerCharacter", CharacterType::Player}, Case{"PlayerPartner", CharacterType::PlayerPartner},
          Case{"Enemy1", CharacterType::Enemy1}, Case{"Enemy2", CharacterType::Enemy2}}) {
        Engine::Object& o = W().Find(c.name);
        Character* character = o.GetComponent<Character>();
        // Asserted rather than expected because the lines below dereference it: a missing
        // component ends the test with the athlete's name, not with a crash.
        ASSERT_NE(character, nullptr) << c.name;
        EXPECT_EQ(character->CharacterType, c.type);
        ASSERT_NE(character->CharacterAnimation.Get(), nullptr) << c.name; // found by Initialize
        EXPECT_NE(character->CharacterGoTargetPositionController.Get(), nullptr);
        EXPECT_NE(character->ServeBallParent.Get(), nullptr);
        EXPECT_TRUE(character->CharacterAnimation->IsInState("Idle"));
        // Athletes face the net.
        EXPECT_GT(o.Forward().z * (character->IsPlayerTeam() ? 1.0f : -1.0f), 0.99f);
    }
    EXPECT_TRUE(W().Find("PlayerCharacter").CompareTag("Player"));
    EXPECT_NE(W().Find("PlayerCharacter").GetComponent<CharacterJoystickMoveController>(), nullptr);
    EXPECT_TRUE(W().Circle().Owner().GetComponent<Engine::Collider>()->IsTrigger());
}

TEST_F(MatchFixture, CourtPointsLieInsideTheirBandsAndSpotsAreWhereTheSidesNeedThem) {
    AreaController& areas = *W().registry->PlayerCharacterManager->AreaController.Get();
    for (AreaSide side : {AreaSide::LeftSide, AreaSide::RightSide}) {
        for (Area area : {Area::Front, Area::Mid, Area::Back}) {
            const auto& points = areas.GetTargetList({side, area});
            ASSERT_GE(points.size(), 2u);
            for (const auto& p : points) {
                // Works the side and band back out of the position alone, so a point moved over a
                // border fails here even though its list still carries the old area.
                const PlacementData at = PlayerCharacterManager::GetNowArea(p->Position());
                EXPECT_EQ(at.AreaSide, side);
                EXPECT_EQ(at.Area, area);
                EXPECT_GT(p->Position().z, -6.5f);
                EXPECT_LT(std::abs(p->Position().x), 2.65f);
            }
        }
    }
    // The first enemy waits at positive x and the second at negative x, both on their own side of
    // the net, so the two never share a waiting spot.
    for (const auto& spot : W().Enemies().EnemyCharacter1WaitPositions) {
        EXPECT_GT(spot->Position().x, 0.0f);
        EXPECT_GT(spot->Position().z, 0.0f);
    }
    for (const auto& spot : W().Enemies().EnemyCharacter2WaitPositions) {
        EXPECT_LT(spot->Position().x, 0.0f);
        EXPECT_GT(spot->Position().z, 0.0f);
    }
    ServeManager& serves = *W().registry->ServeManager.Get();
    // An empty list would let the loops below pass without checking one spot.
    ASSERT_FALSE(serves.PlayerServePoints.empty());
    ASSERT_FALSE(serves.EnemyServePoints.empty());
    for (const auto& spot : serves.PlayerServePoints) {
        EXPECT_LT(spot->Position().z, -6.5f); // behind the end line
    }
    for (const auto& spot : serves.EnemyServePoints) {
        EXPECT_GT(spot->Position().z, 6.5f);
    }
    EXPECT_NE(serves.FindServeInfo(ServeKind::EpicJump), nullptr);
    EXPECT_NE(serves.FindServeInfo(ServeKind::Normal), nullptr);
    // The debug marker stays hidden unless asked for.
    EXPECT_FALSE(W().Reactions().TestBall->ActiveSelf());
}
