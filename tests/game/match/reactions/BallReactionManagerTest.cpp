/*
 * Tests of how a struck ball becomes an athlete's reaction. BallContact launches the ball and
 * works out when its arc passes the height of each reaction record. The circle at the landing
 * point then takes a claim from an athlete, a record that can still be reached in time is picked,
 * and the contact events follow when the ball gets there. Some tests write the ball's flight time
 * and the records' times by hand to stand exactly on a deadline, others run frames until the
 * contact. A hit recalculates the records, so such writes have to come after it.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/match/ball/ShotCalculator.hpp"
#include "game/match/camera/CameraMaster.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <glm/geometric.hpp>

using Vond::EventTypes;

using MatchTest::MatchFixture;
using namespace Vond::Dunewave;

namespace {

struct ReactionTest : MatchFixture {
    void SetUp() override {
        MatchFixture::SetUp();
        W().Isolate();
    }
    BallReactionManager& R() { return W().Reactions(); }
    Character& Athlete(const char* name) { return *W().Find(name).GetComponent<Character>(); }
    // Strikes the ball from a given point. The ball is moved first because the arc starts from
    // wherever it is.
    void Hit(glm::vec3 from, glm::vec3 to, float height, bool dunk, MatchStreamPassType type) {
        W().Ball().Owner().SetPosition(from);
        BallContactInfo info;
        info.MatchStreamPassType = type;
        R().BallContact(to, height, dunk, info, false);
    }
    // Makes each pass record reachable (true) or not at the ball's current flight time.
    void Reachable(bool high, bool mid, bool low) {
        // A record can be used while the flight time is below its time to height minus its active
        // time. Adding 0.5 leaves half a second to spare, and -0.1 puts the deadline a tenth of a
        // second in the past.
        const float f = W().Ball().FlyTime;
        auto set = [f](BallReactionInfo& r, bool ok) {
            // Cleared for reachable and unreachable records alike, so that timing alone decides
            // between them.
            r.CouldNotBeCalculated = false;
            r.CalculatedTimeToHeight = f + r.AnimationActiveTime + (ok ? 0.5f : -0.1f);
        };
        set(*R().HighHeightPassReactionInfo, high);
        set(*R().MidHeightPassReactionInfo, mid);
        set(*R().LowHeightPassReactionInfo, low);
    }
};

} // namespace

TEST_F(ReactionTest, ArrivingExactlyAtTheDeadlineIsTooLateForThatRecord) {
    Hit({0, 1, 4}, {0, 0, -4}, 4.5f, false, MatchStreamPassType::EnemyToPlayerArea);
    Reachable(false, true, true);
    BallReactionInfo& mid = *R().MidHeightPassReactionInfo;
    // The low pass must still be in time where the mid pass is just too late, whatever its tuning.
    R().LowHeightPassReactionInfo->AnimationActiveTime = 0.1f;
    // The ball now stands exactly on the mid pass's deadline, f + 0.5 from Reachable. The low
    // pass's time was set with its old active time, so lowering that to 0.1 afterwards moves its
    // deadline later.
    W().Ball().FlyTime = mid.CalculatedTimeToHeight - mid.AnimationActiveTime;
    EXPECT_EQ(R().GetBallReactionInfo(false), R().LowHeightPassReactionInfo);
    // The next smaller float is already in time, so the comparison is strict and has no tolerance.
    W().Ball().FlyTime = std::nextafter(W().Ball().FlyTime, 0.0f);
    EXPECT_EQ(R().GetBallReactionInfo(false), R().MidHeightPassReactionInfo);
    // With all three passes too late the result is null, which callers have to expect.
    Reachable(false, false, false);
    EXPECT_EQ(R().GetBallReactionInfo(false), nullptr);
}

TEST_F(ReactionTest, AReachableHighPassIsTakenOnAThirtyFivePercentDraw) {
    Hit({0, 1, 4}, {0, 0, -4}, 4.5f, false, MatchStreamPassType::EnemyToPlayerArea);
    Reachable(true, true, true);
    // A copy, so drawing from it leaves the game's generator alone. The two stay in step only as
    // long as each choice makes exactly one draw.
    Engine::Random probe = W().runtime.GetRandom(); // the same sequence the manager draws from
    int high = 0;
    for (int i = 0; i < 1000; ++i) {
        // Draws of 0 to 34 take the high pass, which comes to about 350 in 1000. Each choice is
        // also compared with its own draw, so a matching total alone would not pass.
        const bool expectHigh = probe.Range(0, 100) <= 34;
        auto chosen = R().GetBallReactionInfo(false);
        EXPECT_EQ(chosen, expectHigh ? R().HighHeightPassReactionInfo : R().MidHeightPassReactionInfo);
        high += chosen == R().HighHeightPassReactionInfo ? 1 : 0;
    }
    EXPECT_NEAR(high, 350, 50);
    // No draw is made when the high pass is out of reach.
    Reachable(false, true, true);
    // Copied before the call. If the call had used a number, the next draws of the copy and of the
    // game's generator would no longer match.
    Engine::Random before = W().runtime.GetRandom();
    EXPECT_EQ(R().GetBallReactionInfo(false), R().MidHeightPassReactionInfo);
    EXPECT_EQ(before.Range(0, 1 << 30), W().runtime.GetRandom().Range(0, 1 << 30));
}

TEST_F(ReactionTest, ABallSetUpWithoutADunkNeverYieldsOne) {
    Hit({0, 1, 4}, {0, 0, -4}, 5.5f, false, MatchStreamPassType::EnemyToPlayerArea);
    ASSERT_FALSE(R().EpicDunkReactionInfo->CouldNotBeCalculated);
    // The argument permits a dunk. This shows that the dunk is in reach, so its absence below
    // comes from the permission and not from the timing.
    EXPECT_EQ(R().GetBallReactionInfo(true), R().EpicDunkReactionInfo); // early: the dunk is on
    // The choice of pass is partly random, so one call would prove little.
    for (int i = 0; i < 200; ++i) {
        auto chosen = R().GetBallReactionInfo(false);
        ASSERT_TRUE(chosen);
        EXPECT_FALSE(chosen->Dunk);
    }
    // Claimed through the circle, a no-dunk ball gives a pass however early.
    W().Circle().CharacterContact(Athlete("PlayerPartner"));
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::PlayerGroupBallContact) > 0; }, 4.0));
    // The same rule through the whole path: the partner's claim, the wait and the contact end in a
    // pass, and no dunk jump is raised.
    EXPECT_FALSE(R().LastContact().BallReactionInfo->Dunk);
    EXPECT_EQ(W().Count(EventTypes::DunkJump), 0);
}

TEST_F(ReactionTest, ARecordTheArcNeverPassesIsNotOfferedWithAStaleTime) {
    Hit({0, 1, 4}, {0, 0, -4}, 5.5f, true, MatchStreamPassType::EnemyToPlayerArea);
    ASSERT_FALSE(R().EpicDunkReactionInfo->CouldNotBeCalculated);
    // Kept to show that a failed calculation leaves the old time in place. The
    // CouldNotBeCalculated flag, not the time, tells whether a record may be used.
    const float staleTime = R().EpicDunkReactionInfo->CalculatedTimeToHeight;
    // A flat arc peaking at 2.0 m passes neither dunk height (kept in one half, so no lift over the net).
    Hit({0, 1, -4}, {0, 0, -1}, 1.0f, true, MatchStreamPassType::PlayerToPlayerPartner);
    EXPECT_TRUE(R().EpicDunkReactionInfo->CouldNotBeCalculated);
    EXPECT_TRUE(R().NormalDunkReactionInfo->CouldNotBeCalculated);
    EXPECT_EQ(R().EpicDunkReactionInfo->CalculatedTimeToHeight, staleTime); // left as it was
    // Dunks are permitted here, so a choice made on the leftover time alone could return one. The
    // flag must rule both out and leave a pass.
    auto chosen = R().GetBallReactionInfo(true);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->Dunk);
}

TEST_F(ReactionTest, AnArcThroughTheNetIsLiftedOverItAndStillLandsWhereAsked) {
    // The scene's clearance is its net's top band plus its ball's radius.
    EXPECT_NEAR(R().NetClearHeight, 2.24f + 0.15f, 1e-6f);
    const glm::vec3 target(0.0f, 0.0f, -3.0f);
    // A rise of only 0.1 from y = 2.3 peaks at 2.4, but early in the flight. By the net's plane
    // such an arc would have dropped to about 2.12, below the clearance of 2.39, so it has to be
    // raised.
    Hit({0.0f, 2.3f, 2.5f}, target, 0.1f, true, MatchStreamPassType::EnemyToPlayerArea);
    EXPECT_GT(R().TargetLaunchData.MaxHeight, 0.1f);
    // Flown by physics, the ball's centre passes the net's plane at the clearance.
    glm::vec3 before = W().Ball().Owner().Position();
    ASSERT_TRUE(W().RunUntil(
        [&] {
            const glm::vec3 now = W().Ball().Owner().Position();
            // Stops on the first frame past the net's plane at z = 0. By then `before` holds the
            // last position on the near side, which gives one point on each side of the plane.
            if (now.z < 0.0f) {
                return true;
            }
            before = now;
            return false;
        },
        2.0));
    const glm::vec3 after = W().Ball().Owner().Position();
    // The height at z = 0 on the straight line between the two positions. With z going from 0.05
    // to -0.05 the factor is 0.5, halfway between the two heights.
    const float crossing = before.y + (after.y - before.y) * before.z / (before.z - after.z);
    EXPECT_GE(crossing, R().NetClearHeight - 1e-3f);
    EXPECT_LT(crossing, R().NetClearHeight + 0.01f); // lifted just enough, not more
    // The landing is checked on the calculated arc at its time to target, so the extra height must
    // not have moved the end point.
    const glm::vec3 end = Vond::Managers::ShotCalculator::Instance()->GetPositionWithTime(
        R().TargetLaunchData.TimeToTarget, R().TargetLaunchData);
    EXPECT_NEAR(glm::distance(end, target), 0.0f, 1e-3f);
}

TEST_F(ReactionTest, ASecondClaimOfTheSameBallIsIgnored) {
    Hit({0, 1, -4}, {1, 0, 3.5f}, 4.5f, false, MatchStreamPassType::PlayerToEnemyArea);
    Character& first = Athlete("Enemy1");
    Character& second = Athlete("Enemy2");
    // Set to Active so that the check after the second claim means something: an accepted claim
    // would have taken the control away.
    second.ChangeMoveControllerStatus(MoveControllerStatus::Active);
    W().Circle().CharacterContact(first);
    W().Circle().CharacterContact(second);
    EXPECT_EQ(second.MoveControllerStatus, MoveControllerStatus::Active);
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::EnemyBallContact) > 0; }, 4.0));
    // Two seconds or so of extra frames at 60 per second give a wrongly accepted second claim time
    // to show up as another contact.
    W().Frames(120);
    EXPECT_EQ(W().Count(EventTypes::EnemyBallContact), 1);
    EXPECT_EQ(W().Count(EventTypes::CharacterBallContact), 1);
    EXPECT_EQ(R().LastContact().character, &first);
    EXPECT_EQ(first.MoveControllerStatus, MoveControllerStatus::Active); // given back 0.5 s after contact
    EXPECT_EQ(W().registry->CameraMaster->Requests(), 1);                // back to the match view
}

TEST_F(ReactionTest, AnEnemyPointClosesAnUnclaimedCircle) {
    Hit({0, 1, 2}, {1, 0, -3}, 4.5f, false, MatchStreamPassType::EnemyToPlayerArea);
    // Lets the ring finish opening, so that the later scale of 0 is a real change.
    W().Frames(20);
    ASSERT_NEAR(W().Circle().CircleParent->LocalScale().x, 1.0f, 1e-4);
    W().Bus().InvokeEvent(EventTypes::EnemyScore);
    // The point marks the circle as no longer empty, as a claim would. That is why the partner's
    // contact further down is refused.
    EXPECT_FALSE(W().Circle().Empty);
    W().Frames(30);
    EXPECT_NEAR(W().Circle().CircleParent->LocalScale().x, 0.0f, 1e-4); // popped and shrunk away
    Athlete("PlayerPartner").ChangeMoveControllerStatus(MoveControllerStatus::Active);
    W().Circle().CharacterContact(Athlete("PlayerPartner")); // the point is over: no reaction
    // The partner keeps its control, which an accepted claim would have switched off.
    EXPECT_EQ(Athlete("PlayerPartner").MoveControllerStatus, MoveControllerStatus::Active);
}

TEST_F(ReactionTest, TheRingShowsOnlyForBallsThePlayerMayTake) {
    struct Case {
        MatchStreamPassType type;
        bool shown;
    };
    // The ring is shown for the two kinds of ball that can come to the player: a partner's pass
    // and a ball from the enemy. The other three keep it hidden.
    const Case cases[] = {{MatchStreamPassType::PlayerToPlayerPartner, false},
                          {MatchStreamPassType::PlayerPartnerToPlayer, true},
                          {MatchStreamPassType::PlayerToEnemyArea, false},
                          {MatchStreamPassType::EnemyToEnemy, false},
                          {MatchStreamPassType::EnemyToPlayerArea, true}};
    ReactionCircle& circle = W().Circle();
    for (const Case& c : cases) {
        Hit({0, 1, 2}, {1, 0, -3}, 4.5f, false, c.type);
        W().Frames(20);
        // The circle object itself is active and placed at the landing point in all five cases, so
        // the other athletes can still claim there. Only the ring under CircleParent depends on
        // the kind of ball.
        EXPECT_TRUE(circle.Owner().ActiveSelf());
        EXPECT_EQ(circle.Owner().Position(), glm::vec3(1, 0, -3));
        EXPECT_EQ(circle.PlayerReactActive, c.shown) << static_cast<int>(c.type);
        EXPECT_EQ(circle.CircleParent->ActiveSelf(), c.shown) << static_cast<int>(c.type);
        if (c.shown) {
            EXPECT_NEAR(circle.CircleParent->LocalScale().x, 1.0f, 1e-4); // popped in over 0.2 s
        }
    }
}

TEST_F(ReactionTest, ThePlayerClaimsByEnteringTheCircleOnlyWhenAllowed) {
    Character& player = Athlete("PlayerCharacter");
    Hit({0, 1, 2}, {1, 0, -3}, 4.5f, false, MatchStreamPassType::PlayerToPlayerPartner);
    // The player stands exactly on the landing point, yet the pass is meant for the partner, so
    // the circle must stay empty.
    player.Owner().SetPosition({1, 0, -3});
    W().Frames(3);
    EXPECT_TRUE(W().Circle().Empty);

    // Moved away before the second hit, so that the claim can come only from walking in
    // afterwards.
    player.Owner().SetPosition({-2, 0, -5});
    Hit({0, 1, 2}, {1, 0, -3}, 4.5f, false, MatchStreamPassType::EnemyToPlayerArea);
    W().Frames(3);
    EXPECT_TRUE(W().Circle().Empty);
    // Standing 0.3 m off the centre is close enough to claim; the exact landing point isn't
    // needed.
    player.Owner().SetPosition({1.3f, 0, -3});
    W().Frames(3);
    EXPECT_FALSE(W().Circle().Empty);
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::PlayerGroupBallContact) > 0; }, 4.0));
    EXPECT_EQ(R().LastContact().character, &player);
    EXPECT_EQ(W().Count(EventTypes::CharacterIndicatorClose), 1);
    EXPECT_EQ(W().Count(EventTypes::CharacterIndicatorOpen), 1);
}

TEST_F(ReactionTest, ALateAthleteStumblesAndTheBallIsNotTouched) {
    Hit({0, 1, -4}, {1, 0, 3.5f}, 4.5f, false, MatchStreamPassType::PlayerToEnemyArea);
    // The flight time is set to the very moment the ball passes the low pass's height. That is
    // later than the deadline by the record's whole active time, so the last resort is gone too.
    W().Ball().FlyTime = R().LowHeightPassReactionInfo->CalculatedTimeToHeight;
    Character& enemy = Athlete("Enemy1");
    Engine::LogCapture log;
    W().Circle().CharacterContact(enemy);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "You couldn't catch up my friend"), 1);
    // A late athlete loses control for the stumble and has it back within the next 40 frames,
    // while the Fail animation is still playing.
    EXPECT_EQ(enemy.MoveControllerStatus, MoveControllerStatus::Deactivate);
    W().Frames(40);
    EXPECT_TRUE(enemy.Animation()->IsInState("Fail"));
    EXPECT_EQ(enemy.MoveControllerStatus, MoveControllerStatus::Active);
    // Neither the general contact event nor the enemy's own is raised, so the ball flies on as if
    // nobody had been there.
    EXPECT_EQ(W().Count(EventTypes::CharacterBallContact), 0);
    EXPECT_EQ(W().Count(EventTypes::EnemyBallContact), 0);
}

TEST_F(ReactionTest, WaitReactOnlyWhenTheWaitIsLongerThanAFifthOfASecond) {
    Hit({0, 1, -4}, {1, 0, 3.5f}, 4.5f, false, MatchStreamPassType::PlayerToEnemyArea);
    Reachable(false, true, true);
    Character& enemy = Athlete("Enemy1");
    BallReactionInfo& mid = *R().MidHeightPassReactionInfo;
    // Leaves a wait of 0.18 s before the animation must start, just short of the 0.2 s that calls
    // for WaitReact. The reaction is started directly, without the circle or the choice of record.
    mid.CalculatedTimeToHeight = W().Ball().FlyTime + mid.AnimationActiveTime + 0.18f;
    R().CharacterReaction(enemy, R().MidHeightPassReactionInfo);
    EXPECT_FALSE(enemy.Animation()->IsTriggerSet("WaitReact"));

    // A second athlete is used so that the first one's reaction can't affect the trigger being
    // read. The wait is now 0.25 s, over the limit.
    Character& other = Athlete("Enemy2");
    mid.CalculatedTimeToHeight = W().Ball().FlyTime + mid.AnimationActiveTime + 0.25f;
    R().CharacterReaction(other, R().MidHeightPassReactionInfo);
    EXPECT_TRUE(other.Animation()->IsTriggerSet("WaitReact"));
}

TEST_F(ReactionTest, ThePlayersDunkRaisesTheJumpAndTheSideEvents) {
    Character& player = Athlete("PlayerCharacter");
    // A partner's set that peaks 5.5 m above the strike and permits a dunk. The player claims it
    // at once, early enough for the epic dunk to be chosen.
    Hit({0, 1, -4}, {-1, 0, -1}, 5.5f, true, MatchStreamPassType::PlayerPartnerToPlayer);
    W().Circle().CharacterContact(player);
    ASSERT_TRUE(W().RunUntil([&] { return W().Count(EventTypes::PlayerGroupBallContact) > 0; }, 4.0));
    EXPECT_EQ(R().LastContact().BallReactionInfo, R().EpicDunkReactionInfo);
    // The dunk raises a general jump event and the player's group event once each, and nothing
    // goes out for the enemy's side.
    EXPECT_EQ(W().Count(EventTypes::DunkJump), 1);
    EXPECT_EQ(W().Count(EventTypes::PlayerGroupJumpForDunk), 1);
    EXPECT_EQ(W().Count(EventTypes::EnemyBallContact), 0);
    // A dunk stands behind the ball (toward its own end line) and faces the net.
    const glm::vec3 p = R().EpicDunkReactionInfo->CalculatedFallPositionToHeight;
    // The athlete stands 0.4 m behind the ball's position at the dunk height, toward negative z,
    // which is the player's end. Facing the net therefore means a forward vector close to +z.
    EXPECT_NEAR(player.Owner().Position().z, p.z - 0.4f, 0.02f);
    EXPECT_GT(player.Owner().Forward().z, 0.99f);
}
