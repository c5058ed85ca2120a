#pragma once
// One dot of the serve arc: pops (grows to twice its size and back) and
// shrinks away, on the real-time clock so a paused or slowed game still
// animates the aim.

#include "engine/core/Behaviour.hpp"

#include <glm/vec3.hpp>

class BallTrajectoryDots : public Engine::Behaviour {
public:
    static constexpr float kRestingScale = 0.15f;
    static constexpr float kPunchTime = 0.35f; // s each way

    glm::vec3 scale{kRestingScale};

    // Hidden from the start, so copies made before their first frame are too.
    void Awake() override;
    void Punch();
    void Open() { Punch(); }
    void Close();
    void CloseInvoke();
};
