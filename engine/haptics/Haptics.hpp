#pragma once
// The runtime's vibration service, reached as runtime.Get<Engine::Haptics>().
// Game code asks for pulses; a platform back end (the SDL one rumbles a game
// controller or the phone) plays them. Without a back end nothing moves, and
// every accepted pulse is still recorded, so headless tests read what would
// have been felt.
//
// Back ends: call SetBackend once the device is open, with a callback that
// starts the motors for pulse.seconds (it must not block) and whether the
// device has proper haptics. The callback runs on the game thread, inside the
// Vibrate call. Clear it (SetBackend({}, false)) before the device closes.

#include "engine/core/System.hpp"
#include "engine/haptics/HapticPulse.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Runtime;

class Haptics final : public System {
public:
    using Backend = std::function<void(const HapticPulse& pulse)>;

    // Headless runs never drain the record, so it keeps only the newest ones.
    static constexpr std::size_t kMaxRecorded = 256;
    static constexpr float kMaxSeconds = 2.0f; // longer pulses are cut to this

    struct Request {
        HapticPulse pulse;       // as played, after clamping
        double unscaledTime = 0; // real seconds since start, when asked
        std::uint64_t frame = 0;
    };

    explicit Haptics(Runtime& runtime);

    // Whether the device has proper haptics (short crisp kinds); a device
    // without them only does plain vibration.
    bool IsSupported() const { return supported; }
    void SetSupported(bool value) { supported = value; }
    void SetBackend(Backend backend, bool supportsHaptics);
    bool HasBackend() const { return static_cast<bool>(backend); }

    // Strengths are clamped to 0..1 and the length to 0..kMaxSeconds. A pulse
    // with nothing to feel (zero strength or length) or with a non-finite field
    // is refused: returns false, records nothing.
    bool Vibrate(const HapticPulse& pulse);
    bool Vibrate(float strength, float seconds) { return Vibrate(HapticPulse::Plain(strength, seconds)); }

    // True while the last accepted pulse is still running (real time).
    bool IsVibrating() const;
    // Oldest first.
    const std::vector<Request>& Requests() const { return requests; }
    std::size_t RequestCount() const { return requests.size(); }
    void ClearRequests() { requests.clear(); }

private:
    Runtime& runtime;
    Backend backend;
    bool supported = false;
    double endsAt = -1.0;
    std::vector<Request> requests;
};

} // namespace Engine
