#include "game/devtools/PlayerSkill.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Vond::DevTools::PlayerSkill;

// Every number that makes a player better moves the same way with skill, so no
// skill level plays worse on one count than a lower one; a sign slip in one
// of them would make "more skill" quietly mean a worse reader or a worse aim.
TEST(PlayerSkill, EveryCountImprovesWithSkill) {
    PlayerSkill last = PlayerSkill::At(0.0f);
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        const PlayerSkill p = PlayerSkill::At(0.1f * static_cast<float>(step));
        EXPECT_LT(p.ReactionSeconds, last.ReactionSeconds);
        EXPECT_LT(p.MisreadMetres, last.MisreadMetres);
        EXPECT_LT(p.SecondLookSeconds, last.SecondLookSeconds);
        EXPECT_LT(p.EaseOffMetres, last.EaseOffMetres);
        EXPECT_LT(p.AimErrorMetres, last.AimErrorMetres);
        EXPECT_LT(p.DragSeconds, last.DragSeconds);
        EXPECT_GE(p.DunkLooks, last.DunkLooks);
        EXPECT_GE(p.ServeLooks, last.ServeLooks);
        last = p;
    }
}

// The ends: a novice takes the first spot that comes to mind; an expert reads
// the landing point and the aim exactly, and still needs a human reaction.
TEST(PlayerSkill, TheEndsAndWhatLiesOutsideThem) {
    const PlayerSkill novice = PlayerSkill::At(0.0f);
    EXPECT_EQ(novice.DunkLooks, 1);
    EXPECT_EQ(novice.ServeLooks, 1);
    EXPECT_GT(novice.MisreadMetres, 1.0f);
    const PlayerSkill expert = PlayerSkill::At(1.0f);
    EXPECT_FLOAT_EQ(expert.MisreadMetres, 0.0f);
    EXPECT_FLOAT_EQ(expert.AimErrorMetres, 0.0f);
    EXPECT_GT(expert.ReactionSeconds, 0.0f);
    EXPECT_GT(expert.DunkLooks, 10);
    // Out of range is clamped, and not-a-number reads as a novice rather than poisoning every draw.
    EXPECT_FLOAT_EQ(PlayerSkill::At(7.0f).ReactionSeconds, expert.ReactionSeconds);
    EXPECT_FLOAT_EQ(PlayerSkill::At(-1.0f).ReactionSeconds, novice.ReactionSeconds);
    const PlayerSkill nan = PlayerSkill::At(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(std::isnan(nan.ReactionSeconds));
    EXPECT_FLOAT_EQ(nan.ReactionSeconds, novice.ReactionSeconds);
}

} // namespace
