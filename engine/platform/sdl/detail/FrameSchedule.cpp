#include "engine/platform/sdl/detail/FrameSchedule.hpp"

namespace Engine::detail {

FrameSchedule::Clock::time_point FrameSchedule::NextStart(Clock::time_point now, Clock::duration period) {
    if (!started) {
        started = true;
        next = now;
        return next;
    }
    next += period;
    // A whole slot lost (a stall, or frames that keep running long), or a schedule ahead by more
    // than a slot (the period shortened): start again from now.
    if (next <= now - period || next > now + period) {
        next = now;
    }
    return next;
}

} // namespace Engine::detail
