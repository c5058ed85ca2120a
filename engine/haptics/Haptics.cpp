/*
 * Checks and limits each requested pulse, records it, then passes it to the back end if one is
 * set.
 */
#include "engine/haptics/Haptics.hpp"

#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

Haptics::Haptics(Runtime& runtime) : runtime(runtime) {}

void Haptics::SetBackend(Backend value, bool supportsHaptics) {
    backend = std::move(value);
    // Tests the member, since value has been moved from; without a back end, supported is false
    // whatever the caller passed.
    supported = backend && supportsHaptics;
}

bool Haptics::Vibrate(const HapticPulse& pulse) {
    // Must come before the clamps, because std::clamp lets NaN through.
    if (!std::isfinite(pulse.lowFrequency) || !std::isfinite(pulse.highFrequency) ||
        !std::isfinite(pulse.seconds)) {
        return false;
    }
    HapticPulse played{std::clamp(pulse.lowFrequency, 0.0f, 1.0f),
                       std::clamp(pulse.highFrequency, 0.0f, 1.0f),
                       std::clamp(pulse.seconds, 0.0f, kMaxSeconds)};
    // Tested after clamping, so negative strengths or lengths are refused too.
    if (played.seconds <= 0.0f || (played.lowFrequency <= 0.0f && played.highFrequency <= 0.0f)) {
        return false;
    }
    const Time& time = runtime.GetTime();
    if (requests.size() >= kMaxRecorded) {
        requests.erase(requests.begin()); // a full record keeps its room: no allocation per pulse
    } else if (requests.capacity() < kMaxRecorded) {
        requests.reserve(kMaxRecorded);
    }
    requests.push_back({played, time.UnscaledTimeD(), time.FrameCount()});
    // The newest pulse replaces the end time: a 0.1 s pulse during a longer one makes IsVibrating
    // turn false after 0.1 s.
    endsAt = time.UnscaledTimeD() + played.seconds;
    if (backend) {
        backend(played);
    }
    return true;
}

bool Haptics::IsVibrating() const {
    return runtime.GetTime().UnscaledTimeD() < endsAt;
}

} // namespace Engine
