#include "game/devtools/AutoplayRunner.hpp"
#include "engine/core/Log.hpp"
#include "tests/game/devtools/AutoplayFixture.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Vond::DevTools::AutoplayRunner;
using Vond::DevTools::AutoplaySettings;
using Vond::DevTools::MatchRecord;
using Vond::DevTools::MatchWinner;

std::vector<MatchRecord> Play(std::uint32_t seed, int tier, int matches, float skill = 0.7f) {
    DevToolsTest::BootedGame game(seed, tier);
    AutoplaySettings settings;
    settings.Matches = matches;
    settings.Skill = skill;
    settings.Seed = seed + 17;
    AutoplayRunner runner(game.runtime, settings);
    std::vector<MatchRecord> records;
    const bool ok = runner.Run(game.platform, [&](const MatchRecord& r) { records.push_back(r); });
    EXPECT_TRUE(ok) << runner.Error();
    return records;
}

// Whole matches in a row, through the level's own restart: each ends at three
// points for one side with exactly one of LevelSuccess/LevelFail, and the
// counts add up.
TEST(AutoplayRunner, PlaysWholeMatchesInARowEachEndingThreeToSomething) {
    const std::vector<MatchRecord> records = Play(7u, 0, 3);
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MatchRecord& r = records[i];
        SCOPED_TRACE("match " + std::to_string(i) + ": " + r.ToJson());
        EXPECT_EQ(r.Index, static_cast<int>(i));
        EXPECT_FALSE(r.Capped);
        EXPECT_EQ(r.LevelSuccessRaised + r.LevelFailRaised, 1);
        if (r.Winner == MatchWinner::Player) {
            EXPECT_EQ(r.LevelSuccessRaised, 1);
            EXPECT_EQ(r.PlayerScore, 3);
            EXPECT_LT(r.EnemyScore, 3);
        } else {
            ASSERT_EQ(r.Winner, MatchWinner::Enemy);
            EXPECT_EQ(r.LevelFailRaised, 1);
            EXPECT_EQ(r.EnemyScore, 3);
            EXPECT_LT(r.PlayerScore, 3);
        }
        EXPECT_EQ(r.Rallies, r.PlayerScore + r.EnemyScore);
        EXPECT_LE(r.ServesOut, r.ServesPlayer);
        EXPECT_LE(r.PartnerReached, r.PartnerRuns);
        EXPECT_LE(r.EnemyReached, r.EnemyRuns);
        EXPECT_GT(r.Frames, 0u);
        EXPECT_GT(r.GameSeconds, 0.0);
        EXPECT_LE(r.LongestRallySeconds, r.GameSeconds);
    }
}

TEST(AutoplayRunner, SameSeedReplaysTheSameMatch) {
    const std::vector<MatchRecord> first = Play(21u, 1, 1);
    const std::vector<MatchRecord> second = Play(21u, 1, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].ToJson(), second[0].ToJson());
}

// Skill is what the tuning is measured with, so it must change how the
// athlete is played: a novice (slow, misreading the landing point) misses some
// of the balls that are the player's to take, a sharp player fewer, on the
// same seeded matches.
TEST(AutoplayRunner, ASharpPlayerReachesMoreOfHisBallsThanANovice) {
    auto reach = [](float skill, int& runs) {
        int reached = 0;
        runs = 0;
        for (const MatchRecord& r : Play(31u, 0, 3, skill)) {
            runs += r.PlayerRuns;
            reached += r.PlayerReached;
        }
        return reached;
    };
    int noviceRuns = 0;
    int sharpRuns = 0;
    const int novice = reach(0.0f, noviceRuns);
    const int sharp = reach(1.0f, sharpRuns);
    ASSERT_GT(noviceRuns, 0);
    ASSERT_GT(sharpRuns, 0);
    EXPECT_LT(novice, noviceRuns) << "a novice reached every ball";
    EXPECT_GT(static_cast<double>(sharp) / sharpRuns, static_cast<double>(novice) / noviceRuns)
        << "sharp " << sharp << "/" << sharpRuns << ", novice " << novice << "/" << noviceRuns;
}

} // namespace

namespace {

// An error line anywhere in the run (here from a frame of the first match)
// ends it as a failure naming the line, and no later match is handed over.
TEST(AutoplayRunner, AnErrorLineEndsTheRunAsAFailure) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "the sand ran out");
    DevToolsTest::BootedGame game(7u);
    Engine::LogCapture quiet;
    AutoplaySettings settings;
    settings.Matches = 2;
    AutoplayRunner runner(game.runtime, settings);
    int frames = 0;
    int matches = 0;
    const bool ok = runner.Run(
        game.platform, [&](const MatchRecord&) { ++matches; },
        [&] {
            if (++frames == 300) {
                Engine::Log::Error("the sand ran out");
            }
        });
    EXPECT_FALSE(ok);
    EXPECT_NE(runner.Error().find("the sand ran out"), std::string::npos) << runner.Error();
    EXPECT_EQ(matches, 0);
    EXPECT_EQ(frames, 300);
}

} // namespace
