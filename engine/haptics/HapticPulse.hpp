#pragma once
// One short vibration as a device understands it: the strength of the two
// rumble motors and how long they run. Phones with one actuator use the
// stronger of the two.

namespace Engine {

struct HapticPulse {
    float lowFrequency = 0.0f;  // 0..1, the heavy motor: thuds
    float highFrequency = 0.0f; // 0..1, the light motor: ticks and buzzes
    float seconds = 0.0f;       // real seconds the motors run

    // Both motors at `strength` (0..1) for `seconds`.
    static HapticPulse Plain(float strength, float seconds) { return {strength, strength, seconds}; }
};

} // namespace Engine
