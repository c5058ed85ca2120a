#pragma once
// A linear glide of a gain to its target over a fixed number of frames, so a
// volume change never steps the waveform (a step is heard as a click). It lands
// exactly on the target, which keeps a silenced group at true zero.

namespace Engine::detail {

class GainRamp {
public:
    void Jump(float gain) {
        value = target = gain;
        remaining = 0;
    }
    void Start(float gain, int frames) {
        target = gain;
        remaining = frames > 0 ? frames : 0;
        if (remaining == 0) {
            value = gain;
        } else {
            step = (target - value) / static_cast<float>(remaining);
        }
    }
    bool Steady() const { return remaining == 0; }
    // Where the ramp was heading, reached at once.
    void Finish() { Jump(target); }
    float Value() const { return value; }
    float Next() {
        if (remaining > 0) {
            value = --remaining == 0 ? target : value + step;
        }
        return value;
    }

private:
    float value = 1.0f;
    float target = 1.0f;
    float step = 0.0f;
    int remaining = 0;
};

} // namespace Engine::detail
