#pragma once
// The game's time scale, set at once or tweened over real time, so a pause menu
// can slow the game to a stop while its own animation keeps running. Only one
// time-scale tween runs at a time: each call stops the previous one without
// completing it. The tween belongs to the running engine instance.

#include "engine/tween/Ease.hpp"

class TimeManager {
public:
    // Stops a running tween and sets the time scale at once.
    static void SetTime(float timeScale);
    // Stops a running tween and tweens the time scale from its current value to
    // `timeScale` over `duration` seconds of real time. The tween moves from the
    // next frame on; a duration of 0 or less sets the value at once.
    static void SetTime(float timeScale, float duration, Engine::Ease ease = Engine::Ease::OutCirc);
    // True while a time-scale tween is running.
    static bool IsTweening();
};
