// Once a match has warmed the pools, timers and lists, the frames of the next
// matches allocate nothing, whatever happens in them: serves, rallies, dunks,
// sounds, contact puffs. The frame that ends a match saves progress and is not
// one of them. This binary counts every operator new, so it holds only this.

#include "game/devtools/AutoplayRunner.hpp"
#include "tests/game/devtools/AutoplayFixture.hpp"
#include "tests/support/alloc/AllocationCounter.hpp"

#include <gtest/gtest.h>

using Vond::DevTools::AutoplayRunner;
using Vond::DevTools::AutoplaySettings;
using Vond::DevTools::MatchRecord;

TEST(WarmMatch, PlayedFramesAllocateNothing) {
    for (int tier : {0, 3}) {
        DevToolsTest::BootedGame game(40u + static_cast<std::uint32_t>(tier), tier);
        AutoplaySettings settings;
        settings.Matches = 3;
        settings.Seed = 77u + static_cast<std::uint32_t>(tier);
        AutoplayRunner runner(game.runtime, settings);
        long frames = 0;
        long allocations = 0;
        long last = TestSupport::AllocationCount();
        bool warm = false; // the frame now ending began inside a warm match
        ASSERT_TRUE(runner.Run(
            game.platform, [](const MatchRecord&) {},
            [&] {
                const long now = TestSupport::AllocationCount();
                const bool stillInPlay = runner.Stats().InMatch();
                if (warm && stillInPlay) {
                    ++frames;
                    allocations += now - last;
                }
                last = now;
                warm = runner.MatchesDone() >= 1 && stillInPlay;
            }))
            << runner.Error();
        EXPECT_GT(frames, 3000) << "tier " << tier << ": two matches of play were watched";
        EXPECT_EQ(allocations, 0) << "tier " << tier;
    }
}
