#pragma once
// The frame clock of one runtime. Game time follows the time scale; unscaled
// time follows the platform clock. During a physics step DeltaTime() is the step.

#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;        // seconds per physics step
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0; // a long hitch is not replayed in full

    float DeltaTime() const { return static_cast<float>(inFixedStep ? kFixedDeltaTime : deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime); }
    float FixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    // Game seconds since start; inside a physics step, the time of that step.
    float GameTime() const { return static_cast<float>(inFixedStep ? fixedTime : gameTime); }
    double GameTimeD() const { return inFixedStep ? fixedTime : gameTime; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime); }
    double UnscaledTimeD() const { return unscaledTime; }
    float FixedTime() const { return static_cast<float>(fixedTime); }
    float TimeScale() const { return static_cast<float>(timeScale); }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0.0 : scale; }
    std::uint64_t FrameCount() const { return frameCount; }
    std::uint64_t FixedStepCount() const { return fixedStepCount; }
    bool InFixedStep() const { return inFixedStep; }

private:
    friend class Runtime;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
