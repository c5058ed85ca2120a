// The main of every test binary: gtest's own, plus the log watch.

#include "engine/core/Log.hpp"
#include "tests/support/main/LogWatch.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TestSupport::LogWatch& watch = TestSupport::LogWatch::Instance();
    Engine::Log::AddSink(&watch);
    ::testing::UnitTest::GetInstance()->listeners().Append(&watch);
    const int result = RUN_ALL_TESTS();
    // Threads a test left behind may still log: keep the watch alive, but out of gtest's hands.
    ::testing::UnitTest::GetInstance()->listeners().Release(&watch);
    return result;
}
