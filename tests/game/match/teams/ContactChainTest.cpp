// The player side's touch chain: receive and set are passes to the teammate's
// area (the pass-area table), the third touch is shot over, dunks end the chain.

#include "TeamsFixture.hpp"

#include "engine/core/Object.hpp"

#include <algorithm>

using Vond::EventTypes;

namespace TeamsTest {
namespace {

using ContactChainTest = TeamsFixture;

// A spot in each band of each side of the player's half.
glm::vec3 Spot(AreaSide side, Area area) {
    // The depths fall well inside the bands that GetNowArea tells apart: -1 is front, -3 is mid
    // and -5 is back.
    const float x = side == AreaSide::LeftSide ? -1.2f : 1.2f;
    const float z = area == Area::Front ? -1.0f : area == Area::Mid ? -3.0f : -5.0f;
    return {x, 0.0f, z};
}

// Finds the first event of the given type at or after from, and returns its position in the whole
// list, not its distance from from. The result is -1 when there is none, so two results can be
// compared for order only once both are known to be found. The start must not lie beyond the end
// of the list.
int Index(const std::vector<EventTypes>& raised, EventTypes type, std::size_t from) {
    auto it = std::find(raised.begin() + static_cast<std::ptrdiff_t>(from), raised.end(), type);
    return it == raised.end() ? -1 : static_cast<int>(it - raised.begin());
}

TEST_F(ContactChainTest, PassesLandInTheTeammatesAreaByThePassAreaTable) {
    struct Case {
        Area from;
        bool dunkSet;
        Area landing;     // other side from the toucher
        Area partnerWait; // the partner's own side, after its own pass
    };
    const Case table[] = {
        {Area::Front, true, Area::Front, Area::Back}, {Area::Front, false, Area::Mid, Area::Back},
        {Area::Mid, true, Area::Front, Area::Back},   {Area::Mid, false, Area::Back, Area::Mid},
        {Area::Back, true, Area::Front, Area::Back},  {Area::Back, false, Area::Mid, Area::Back},
    };
    // Six rows, two sides and two touchers give 24 cases. Swapping sides as well as players shows
    // that the landing side follows from where the toucher stands and not from who it is.
    for (const Case& k : table) {
        for (AreaSide side : {AreaSide::LeftSide, AreaSide::RightSide}) {
            const AreaSide other = side == AreaSide::LeftSide ? AreaSide::RightSide : AreaSide::LeftSide;
            for (bool byPartner : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "from " << static_cast<int>(k.from) << " dunk set " << k.dunkSet << " side "
                             << static_cast<int>(side) << (byPartner ? " partner" : " player"));
                // A run left over from the previous case would carry the partner away from its
                // spot and make the Running checks below meaningless.
                Partner().Mover()->MoveTween.Kill();
                // The player and the partner have different classes, so one branch is cast to give
                // the conditional a common Character type.
                Character& toucher = byPartner ? static_cast<Character&>(Partner()) : Player();
                Character& mate = byPartner ? static_cast<Character&>(Player()) : Partner();
                Put(toucher, Spot(side, k.from));
                Put(mate, Spot(other, Area::Mid));
                // The chance of a dunk set comes from a different place for each toucher: a saved
                // value for the partner, the accuracy upgrade for the player.
                if (byPartner) {
                    Store().SetFloat("PlayerPartnerDunkPassPercent", PercentFor(k.dunkSet));
                } else {
                    Upgrades().Accuracy->Upgrade = {{PercentFor(k.dunkSet)}};
                }
                BallContactInfo info = Touch(toucher);
                // Taken before the contact, so the checks below compare against what this touch
                // alone added.
                const int runs = Players().PartnerCircleRuns();
                Chain().PlayerGroupBallContact(info, byPartner ? 0.0f : 1.0f);

                EXPECT_TRUE(InGroup(CirclePosition(), other, k.landing));
                EXPECT_EQ(Chain().TargetShotPosition, CirclePosition());
                EXPECT_EQ(W().Circle().DunkStatus, k.dunkSet);
                const auto& heights = *Data().BallShotHeightData;
                // The dunk set flag decides the height as well as the landing band, so both must
                // agree with the same table row.
                EXPECT_FLOAT_EQ(LastApex(), k.dunkSet ? heights.DunkPassHeight : heights.StandardPassHeight);
                EXPECT_EQ(info.MatchStreamPassType, byPartner ? MatchStreamPassType::PlayerPartnerToPlayer
                                                              : MatchStreamPassType::PlayerToPlayerPartner);
                // The circle shows for the player's ball only.
                EXPECT_EQ(W().Circle().PlayerReactActive, byPartner);
                if (!byPartner) {
                    EXPECT_EQ(Players().PartnerCircleRuns(), runs + 1); // the partner makes the next touch
                    EXPECT_TRUE(Running(Partner()));
                    continue;
                }
                EXPECT_EQ(Players().PartnerCircleRuns(), runs);
                // The start is awaited before the end. Waiting just for a partner that is not
                // running would succeed at once, before it had set off.
                ASSERT_TRUE(W().RunUntil([&] { return Running(Partner()); }, 0.4));
                ASSERT_TRUE(W().RunUntil([&] { return !Running(Partner()); }, 5.0));
                // The partner goes back to its own side, while the ball it passed went to the
                // other one.
                EXPECT_TRUE(InGroup(Partner().Owner().Position(), side, k.partnerWait));
            }
        }
    }
}

TEST_F(ContactChainTest, ReceiveAndSetArePassesAndOnlyTheThirdTouchGoesOver) {
    Put(Player(), Spot(AreaSide::LeftSide, Area::Mid));
    Put(Partner(), Spot(AreaSide::RightSide, Area::Back));
    Upgrades().Accuracy->Upgrade = {{PercentFor(false)}};
    // The chain begins at zero here, and each PlayerBallContact below must raise the counter by
    // one.
    Players().PassCounter = 0;
    for (int touch = 0; touch < 3; ++touch) {
        SCOPED_TRACE(touch);
        // Touches 0 and 2 are the player's and touch 1 is the partner's, as in a normal receive,
        // set and shot.
        Character& toucher = touch % 2 == 0 ? static_cast<Character&>(Player()) : Partner();
        Partner().Mover()->MoveTween.Kill();
        if (touch == 1) {
            Store().SetFloat("PlayerPartnerDunkPassPercent", PercentFor(false));
        }
        BallContactInfo info = Touch(toucher);
        // Counting before each touch shows which touch raised the event, which a total at the end
        // would not.
        const int overBefore = W().Count(EventTypes::PlayerShotToEnemyArea);
        Players().PlayerBallContact(info);
        EXPECT_EQ(Players().PassCounter, touch + 1);
        const glm::vec3 p = CirclePosition();
        if (touch < 2) {
            EXPECT_EQ(W().Count(EventTypes::PlayerShotToEnemyArea), overBefore);
            EXPECT_LT(p.z, 0.0f); // stays on the player's side
        } else {
            // The third touch must send the event exactly once and aim beyond the net, 2 to 5 m
            // deep and at most 2 m to either side.
            EXPECT_EQ(W().Count(EventTypes::PlayerShotToEnemyArea), overBefore + 1);
            EXPECT_EQ(info.MatchStreamPassType, MatchStreamPassType::PlayerToEnemyArea);
            EXPECT_GE(p.z, 2.0f);
            EXPECT_LE(p.z, 5.0f);
            EXPECT_LE(std::fabs(p.x), 2.0f);
            EXPECT_FLOAT_EQ(LastApex(), Data().BallShotHeightData->StandardPassHeight);
        }
    }
    // A new enemy ball starts the count again.
    Players().EnemyShotToPlayerArea();
    EXPECT_EQ(Players().PassCounter, 0);
}

TEST_F(ContactChainTest, ShotsOverAndUnaimedDunksSpreadAcrossTheirRanges) {
    Put(Player(), Spot(AreaSide::LeftSide, Area::Front));
    Put(Partner(), Spot(AreaSide::RightSide, Area::Back));
    // The limits start the wrong way round and outside the court, so the first landing point
    // replaces all four.
    float minZ = 10, maxZ = -10, minX = 10, maxX = -10;
    // The z range is 3 m wide and the x range 4 m, so with 300 evenly spread shots a strip of 0.1
    // m at each end is very likely to be hit. The checks thus catch a range that is too narrow as
    // well as one that is too wide.
    for (int i = 0; i < 300; ++i) {
        BallContactInfo info = Touch(Player());
        // With 2.0f the contact goes over the net, whereas the pass table test gets passes from
        // 0.0f and 1.0f.
        Chain().PlayerGroupBallContact(info, 2.0f);
        const glm::vec3 p = CirclePosition();
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    EXPECT_GE(minZ, 2.0f);
    EXPECT_LT(minZ, 2.1f);
    EXPECT_LE(maxZ, 5.0f);
    EXPECT_GT(maxZ, 4.9f);
    EXPECT_GE(minX, -2.0f);
    EXPECT_LT(minX, -1.9f);
    EXPECT_LE(maxX, 2.0f);
    EXPECT_GT(maxX, 1.9f);
    for (int i = 0; i < 100; ++i) {
        // A target at the origin counts as no aim. The dunk then lands at the fixed depth, and x
        // alone is left to vary.
        Dunks().PlayerTargetPosition = glm::vec3(0.0f);
        BallContactInfo info = Touch(Player(), true);
        Chain().PlayerGroupBallContact(info, 1.0f);
        EXPECT_FLOAT_EQ(CirclePosition().z, PlayerGroupBallContactController::kDunkDepth);
        EXPECT_LE(std::fabs(CirclePosition().x), 2.0f);
    }
}

TEST_F(ContactChainTest, ThePlayersDunkGoesWhereAimedAndStopsTheSlowMotionThePartnersIgnoresTheAim) {
    Put(Player(), {-1.0f, 0.0f, -1.0f});
    Put(Partner(), {1.0f, 0.0f, -1.0f});
    Upgrades().Power->Upgrade = {{0.5f}};
    const glm::vec3 aim(1.5f, 0.0f, 3.0f);
    Dunks().PlayerTargetPosition = aim;

    // Remembers how many events had been raised, so that the searches below skip those from the
    // setup.
    std::size_t mark = W().raised.size();
    BallContactInfo mine = Touch(Player(), true);
    Chain().PlayerGroupBallContact(mine, 1.0f);
    EXPECT_EQ(CirclePosition(), aim);
    EXPECT_EQ(mine.MatchStreamPassType, MatchStreamPassType::PlayerToEnemyArea);
    const PlayerGroupData& data = Players().GroupData();
    const float span = data.MaxDunkHeight - data.MinDunkHeight;
    // The apex drops from the maximum by the power's share of the span, so a power of 0.5 gives
    // the height halfway between the two limits. More power means a flatter dunk.
    EXPECT_FLOAT_EQ(LastApex(), data.MaxDunkHeight - span * 0.5f);
    EXPECT_FALSE(W().Circle().DunkStatus);
    // DunkStop first; whatever follows comes from the dunk's own listeners.
    const int stop = Index(W().raised, EventTypes::DunkStop, mark);
    ASSERT_GE(stop, 0);
    const int over = Index(W().raised, EventTypes::PlayerShotToEnemyArea, mark);
    // The event may be missing, but if it was raised it has to come after DunkStop.
    EXPECT_TRUE(over < 0 || over > stop);

    // A fresh mark keeps the player's own DunkStop out of the search, which must find none for the
    // partner.
    mark = W().raised.size();
    // The test does not clear the player's aim first, so a partner that used it would land on that
    // point instead of at the fixed depth.
    BallContactInfo theirs = Touch(Partner(), true);
    Chain().PlayerGroupBallContact(theirs, 1.0f);
    EXPECT_FLOAT_EQ(CirclePosition().z, PlayerGroupBallContactController::kDunkDepth);
    EXPECT_NE(CirclePosition(), aim);
    EXPECT_FLOAT_EQ(LastApex(), data.MaxDunkHeight - span * 0.75f); // the partner's saved default
    EXPECT_GE(Index(W().raised, EventTypes::PlayerShotToEnemyArea, mark), 0);
    EXPECT_LT(Index(W().raised, EventTypes::DunkStop, mark), 0);
    // After any shot over, the partner takes up its waiting spot a quarter second later.
    ASSERT_TRUE(W().RunUntil([&] { return Running(Partner()); }, 0.4));
}

} // namespace
} // namespace TeamsTest
