#include "tests/game/match/rally/RallyFixture.hpp"

#include "engine/core/Object.hpp"

namespace RallyTest {
namespace {

// Plays from LevelStart to the end: whenever the serve aim opens, a scripted
// finger drags it up the screen and lets go, and the player's athlete is put
// straight into every reaction circle meant for it.
struct WholeMatch : RallyFixture {
    void SetUp() override {}
    void Play(std::uint32_t seed, bool steer) {
        world = std::make_unique<MatchTest::MatchWorld>(seed);
        Raise(EventTypes::LevelStart);
        int aimFrames = -1;
        for (int frame = 0; frame < 60 * 600 && !Stream().MatchOver(); ++frame) {
            if (ServeAim().IsOpen() && aimFrames < 0) {
                aimFrames = 0;
                In().PointerDown({540.0f, 600.0f});
            } else if (aimFrames >= 0 && aimFrames < 8) {
                In().PointerMove({540.0f + 20.0f * aimFrames, 600.0f + 60.0f * aimFrames});
                ++aimFrames;
            } else if (aimFrames == 8) {
                In().PointerUp({700.0f, 1080.0f});
                aimFrames = -1;
            }
            // A scripted player who stands in every circle meant for it.
            if (steer && W().Circle().playerReactActive && W().Circle().Empty) {
                Player().Owner().SetPosition(W().Circle().Owner().Position());
            }
            W().runtime.Step(1.0 / 60.0);
        }
    }
};

TEST_F(WholeMatch, SeededMatchesEndThreeToSomethingWithOneLevelEnd) {
    // Without steering the player's side loses every rally it has to finish.
    struct Case {
        std::uint32_t seed;
        bool steer;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}}) {
        const std::uint32_t seed = c.seed;
        Play(seed, c.steer);
        ASSERT_TRUE(Stream().MatchOver())
            << "seed " << seed << " at " << Stream().playerTeamScore << "-" << Stream().enemyTeamScore;
        EXPECT_EQ(std::max(Stream().playerTeamScore, Stream().enemyTeamScore), 3) << "seed " << seed;
        EXPECT_LT(std::min(Stream().playerTeamScore, Stream().enemyTeamScore), 3) << "seed " << seed;
        EXPECT_EQ(W().Count(EventTypes::LevelSuccess) + W().Count(EventTypes::LevelFail), 1)
            << "seed " << seed;
        EXPECT_EQ(W().Count(EventTypes::LevelSuccess) == 1, Stream().playerTeamScore == 3) << "seed " << seed;
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        world.reset();
    }
}

} // namespace
} // namespace RallyTest
