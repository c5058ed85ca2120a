#pragma once
// The player's own athlete lives with the joystick steering, in its own module;
// this header stays so match code can keep including it from here. One
// definition only: a second class of this name would break the program.

#include "game/match/joystick/CharacterJoystickMoveController.hpp"
