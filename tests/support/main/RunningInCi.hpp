#pragma once
// Whether the tests run in CI (`CI` set, as CI services and .ci/run set it),
// and the skip that CI turns into a failure: a test that needs something the
// machine may lack (GL, a font, the game binary) skips on a developer's
// machine without it, and fails in CI, where everything it needs is installed.
//
//     if (!platform) SKIP_OR_FAIL_IN_CI("no off-screen GL here: " << error);

#include <gtest/gtest.h>

namespace TestSupport {

// True when `CI` is set to anything but "", "0" or "false".
bool RunningInCi();

} // namespace TestSupport

// Returns from the test, as GTEST_SKIP does; the message may use <<.
#define SKIP_OR_FAIL_IN_CI(message)                                                                          \
    do {                                                                                                     \
        if (::TestSupport::RunningInCi()) {                                                                  \
            GTEST_FAIL() << "CI has everything a test needs, and this one is missing: " << message;          \
        }                                                                                                    \
        GTEST_SKIP() << message;                                                                             \
    } while (false)
