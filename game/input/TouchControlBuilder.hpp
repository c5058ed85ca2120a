#pragma once
// Builds a frame touch control the way the manager scene needs one: its own
// overlay canvas below every other canvas (sort order kSortOrder), so buttons
// and the match joystick are hit first and the control takes the rest of the
// screen; a full-screen transparent touch area; and, for the joystick, the ring
// graphics with their knob. The control is not initialised: the input manager does that.

namespace Engine {
class Object;
}

namespace Vond::InputSystem {

class TouchJoystick;
class SwerveInput;

struct TouchControlBuilder {
    static constexpr int kSortOrder = -100;
    static constexpr float kRingSize = 200.0f; // canvas units
    static constexpr float kKnobSize = 90.0f;  // canvas units

    // The objects are created as children of `parent`.
    static TouchJoystick& BuildTouchJoystick(Engine::Object& parent);
    static SwerveInput& BuildSwerveInput(Engine::Object& parent);
};

} // namespace Vond::InputSystem
