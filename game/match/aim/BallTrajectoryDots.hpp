#pragma once
// One dot of the serve arc: pops (grows to twice its size and back) and
// shrinks away, on the real-time clock so a paused or slowed game still
// animates the aim. With a screen size set, its first child (the drawn dot) is
// scaled by the distance to the camera, so a dot near the lens is no bigger
// on screen than one far down the arc; the dot's own scale stays the pop's.

#include "engine/core/Behaviour.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

class BallTrajectoryDots : public Engine::Behaviour {
public:
    static constexpr float kRestingScale = 0.15f;
    static constexpr float kPunchTime = 0.35f; // s each way

    glm::vec3 Scale{kRestingScale};
    // Resting diameter on screen, as a share of the screen's height; 0 keeps
    // the dot's world size (2 × kRestingScale m across).
    float ScreenDiameter = 0.0f;

    // Hidden from the start, so copies made before their first frame are too.
    void Awake() override;
    void Punch();
    void Open() { Punch(); }
    void Close();
    void CloseInvoke();
    void LateUpdate() override;
};

} // namespace Vond::Dunewave
