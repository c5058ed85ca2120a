#pragma once
// Drives the real camera on this object from the live virtual camera, after
// every frame: blends over `blendTime` real seconds when the live camera
// changes, adds that camera's noise and the runtime's camera shakes, and sets
// the Camera's field of view. With no live virtual camera it leaves the camera
// where it is (shakes still apply around that spot).

#include "engine/camera/CameraPose.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"

namespace Engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    float blendTime = 0.8f; // s, real time
    Ease blendEase = Ease::InOutSine;

    // The highest-priority active virtual camera of the loaded scenes, or null.
    VirtualCamera* FindLive() const;
    VirtualCamera* Live() const { return live.Get(); }
    bool IsBlending() const { return blending; }
    // What was written last: blend and noise included, shake excluded.
    const CameraPose& Output() const { return output; }
    // The shake displacement added last, metres.
    glm::vec3 LastShake() const { return lastShake; }
    // Jumps straight to the live camera, ending any blend.
    void Snap();

    void Start() override;
    void LateUpdate() override;

private:
    CameraPose Base(double now);
    void Write(const CameraPose& pose, glm::vec3 shake);

    Ref<VirtualCamera> live;
    CameraPose blendFrom;
    CameraPose output;
    glm::vec3 lastShake{0.0f};
    double blendStart = 0.0;
    bool blending = false;
    bool hasOutput = false;
};

} // namespace Engine
