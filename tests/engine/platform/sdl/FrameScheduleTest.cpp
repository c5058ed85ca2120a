#include "engine/platform/sdl/detail/FrameSchedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Engine::detail::FrameSchedule;
using Clock = FrameSchedule::Clock;
using std::chrono::microseconds;

constexpr microseconds kPeriod{16667};

Clock::time_point At(long long us) {
    return Clock::time_point{} + microseconds(us);
}

// Runs frames that each take `busy[i]` microseconds after the sleep the schedule asked for, and
// returns each frame's start.
std::vector<long long> Starts(const std::vector<long long>& busy) {
    FrameSchedule schedule;
    std::vector<long long> starts;
    long long now = 1000000;
    for (long long b : busy) {
        const Clock::time_point wake = schedule.NextStart(At(now), kPeriod);
        now = std::max<long long>(
            now, std::chrono::duration_cast<microseconds>(wake - Clock::time_point{}).count());
        starts.push_back(now);
        now += b;
    }
    return starts;
}

TEST(FrameScheduleTest, FramesUnderThePeriodStartOnAFixedGrid) {
    const std::vector<long long> starts = Starts({3000, 12000, 9000, 15000, 1000});
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i] - starts[0], static_cast<long long>(i) * kPeriod.count()) << "frame " << i;
    }
}

TEST(FrameScheduleTest, ALateFrameIsTakenBackFromTheNextSleeps) {
    // 25 ms over a 16.7 ms slot: the next frame starts at once, and the one after is back on the grid.
    const std::vector<long long> starts = Starts({5000, 25000, 2000, 2000});
    EXPECT_EQ(starts[2], starts[1] + 25000);
    EXPECT_EQ(starts[3] - starts[0], 3 * kPeriod.count());
}

TEST(FrameScheduleTest, FramesThatKeepRunningLongAreNeverHeldAFullPeriod) {
    // A machine that cannot keep up: each frame takes 20 ms. Every frame follows the last at once;
    // restarting the schedule must not wait a whole period for a lost slot.
    const std::vector<long long> busy(40, 20000);
    const std::vector<long long> starts = Starts(busy);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i] - starts[i - 1], 20000) << "frame " << i;
    }
}

TEST(FrameScheduleTest, AfterAStallTheScheduleStartsAgainFromThen) {
    // Half a second lost (a load): no burst of catch-up frames, and no extra wait either.
    const std::vector<long long> starts = Starts({4000, 500000, 4000, 4000});
    EXPECT_EQ(starts[2], starts[1] + 500000);
    EXPECT_EQ(starts[3], starts[2] + kPeriod.count());
}

TEST(FrameScheduleTest, NoStartIsMoreThanAPeriodAway) {
    FrameSchedule schedule;
    EXPECT_EQ(schedule.NextStart(At(0), microseconds(40000)), At(0));
    EXPECT_EQ(schedule.NextStart(At(1000), microseconds(40000)), At(40000));
    // Asked again before that slot came, with the cap raised to 100 Hz: no wait beyond 10 ms.
    EXPECT_LE(schedule.NextStart(At(2000), microseconds(10000)), At(12000));
}

} // namespace
