#pragma once
// The headless back end: every frame lasts a fixed virtual step, so a run is
// repeatable and as fast as the machine can compute it. Its audio device hears
// nothing but keeps time: like a device with a large buffer it takes the
// sound owed every 2048 output frames (about 43 ms), so sounds end and are let
// go as they would with speakers.

#include "engine/platform/Platform.hpp"

namespace Engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double frameStep = 1.0 / 60.0) : frameStep(frameStep) {}
    bool PumpEvents(Runtime& runtime) override { return !runtime.QuitRequested(); }
    double FrameSeconds(Runtime& /*runtime*/) override { return frameStep; }
    void Present(Runtime& runtime) override;
    double FrameStep() const { return frameStep; }

private:
    static constexpr int kAudioPullFrames = 2048;
    double frameStep;
    double audioOwed = 0.0; // seconds of sound not yet passed to the mixer
};

} // namespace Engine
