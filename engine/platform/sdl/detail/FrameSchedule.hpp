#pragma once
// Frame pacing without vertical sync: frames start on a fixed schedule of slots one period apart,
// so the rate neither drifts nor jitters with the sleep's rounding. A frame that ran over its slot
// is followed at once; the schedule carries the lateness and takes it back from the next frames'
// sleeps. Once a frame is a whole period or more behind, the schedule starts again from that
// moment rather than waiting a full period for a slot that is already lost: when the machine
// cannot keep up, frames run back to back instead of being held for a period every few frames.

#include <chrono>

namespace Engine::detail {

class FrameSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // The moment to sleep until before the next frame begins, given the time now and the period
    // the frame cap asks for (it may change from frame to frame). Never later than one period
    // from now; `now` itself when the next frame should begin at once.
    Clock::time_point NextStart(Clock::time_point now, Clock::duration period);

private:
    Clock::time_point next{};
    bool started = false;
};

} // namespace Engine::detail
