#pragma once
// Joystick steering of the player's athlete.

namespace Vond::Dunewave {

struct PlayerMoveData {
    float JoystickSmoothDamping = 5.0f; // 1/s, how fast the run follows the stick
    float JoystickRotationSpeed = 5.0f; // 1/s, how fast the athlete turns to the stick
};

} // namespace Vond::Dunewave
