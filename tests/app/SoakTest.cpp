// The short soak: a few hundred seeded autoplay matches in a row with the
// game checking its own invariants after each (--check-invariants). The full
// run, 10,000 matches with the resident size watched, is scripts/soak.sh.
// DUNEWAVE_SOAK_MATCHES sets the number of matches.

#include "tests/app/GameRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Soak, SeededMatchesInARowKeepEveryInvariant) {
    const char* given = std::getenv("DUNEWAVE_SOAK_MATCHES");
    const std::string matches = given && *given ? given : "200";
    const AppTest::GameRun run = AppTest::RunGame(
        "--headless --level --autoplay --check-invariants --matches " + matches + " --seed 19", "", true);
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_NE(run.output.find("{\"summary\":true,\"matches\":" + matches + ","), std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("invariant broken"), std::string::npos) << run.errors;
}

} // namespace
