// Whole seeded matches on each tier, started by a tap and played by the
// autopilot through the pointer: the computer athletes must get to the balls
// they run for, and rallies must be played, not just served. The printed line
// per tier is the tuning read-out.

#include "RallyHarness.hpp"

#include "engine/core/Log.hpp"

#include <cstdio>

namespace TeamsTest {
namespace {

MatchTally PlayTier(int tier, int matches) {
    MatchTally sum;
    for (int m = 0; m < matches; ++m) {
        RallyHarness harness(7000u + static_cast<std::uint32_t>(tier * 100 + m), tier);
        const MatchTally t = harness.Play();
        EXPECT_TRUE(t.finished) << "tier " << tier << " match " << m << ": not started by its tap, or stuck";
        EXPECT_EQ(t.successes + t.fails, 1);
        EXPECT_EQ(std::max(t.playerPoints, t.enemyPoints), 3);
        sum.partnerRuns += t.partnerRuns, sum.partnerReached += t.partnerReached;
        sum.enemyRuns += t.enemyRuns, sum.enemyReached += t.enemyReached;
        sum.playerTouches += t.playerTouches, sum.partnerTouches += t.partnerTouches;
        sum.enemyTouches += t.enemyTouches, sum.rallies += t.rallies;
        sum.successes += t.successes, sum.fails += t.fails;
        sum.longestRally = std::max(sum.longestRally, t.longestRally);
    }
    std::printf("tier %d: %d matches, won %d; partner %d/%d, enemies %d/%d; per rally: player side %.2f, "
                "enemy side %.2f touches; longest rally %.1f s\n",
                tier, matches, sum.successes, sum.partnerReached, sum.partnerRuns, sum.enemyReached,
                sum.enemyRuns, static_cast<double>(sum.playerTouches + sum.partnerTouches) / sum.rallies,
                static_cast<double>(sum.enemyTouches) / sum.rallies, static_cast<double>(sum.longestRally));
    return sum;
}

// Sixteen matches are too few to hold the four-in-five tuning target (the
// play-quality benchmark measures that over 200 matches a tier); this guards the
// mechanics: athletes that stop reaching balls fall far below seven in ten.
TEST(RallyTest, PartnerAndEnemiesReachMostBallsOnEveryTier) {
    Engine::LogCapture quiet; // the match's information lines are not the point here
    for (int tier = 0; tier < 4; ++tier) {
        SCOPED_TRACE(tier);
        const MatchTally t = PlayTier(tier, 4);
        ASSERT_GT(t.partnerRuns, 0);
        ASSERT_GT(t.enemyRuns, 0);
        EXPECT_GE(t.partnerReached, 0.7 * t.partnerRuns);
        EXPECT_GE(t.enemyReached, 0.7 * t.enemyRuns);
        EXPECT_GE(t.enemyTouches, t.rallies); // the enemies receive and attack, not only serve
        EXPECT_GE(t.partnerTouches + t.playerTouches, t.rallies);
        // Rally length depends on how well the person plays, here the autopilot
        // at its default skill, so it is printed above, not checked here.
    }
}

} // namespace
} // namespace TeamsTest
