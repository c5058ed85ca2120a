#pragma once
// The running camera shakes of one runtime, summed for whichever camera brain
// listens. Reached as runtime.Get<CameraImpulses>(). Times are unscaled.

#include "engine/camera/CameraImpulse.hpp"
#include "engine/core/System.hpp"

#include <cstddef>
#include <vector>

namespace Engine {

class Runtime;

class CameraImpulses final : public System {
public:
    explicit CameraImpulses(Runtime& runtime) : runtime(runtime) {}

    // Starts `impulse` now. A non-positive duration or a NaN component is dropped.
    void Add(CameraImpulse impulse);
    // Sum of the running shakes now, in metres; drops the finished ones.
    glm::vec3 Displacement();
    std::size_t ActiveCount() const { return impulses.size(); }
    void Clear() { impulses.clear(); }

    void OnLateFrame() override;

private:
    double Now() const;

    Runtime& runtime;
    std::vector<CameraImpulse> impulses;
};

} // namespace Engine
