#pragma once
// The game's time scale, set at once or tweened over real time, so a pause menu
// can slow the game to a stop while its own animation keeps running. Only one
// time-scale tween runs at a time: each call stops the previous one without
// completing it. The state belongs to the running engine instance.
//
// Two owners share the scale: the pause, and the game's own rules (the dunk's
// slow motion). Pause remembers the scale the game plays at and Resume returns
// to it; a rule that changes the scale while paused (SetPlayScale) changes what
// Resume returns to and leaves the game stopped. SetTime overrides both: it
// ends a pause without a resume.

#include "engine/tween/Ease.hpp"

namespace Vond::Utility {

class TimeManager {
public:
    // Stops a running tween, ends a pause, and sets the time scale at once.
    static void SetTime(float timeScale);
    // Stops a running tween, ends a pause, and tweens the time scale from its
    // current value to `timeScale` over `duration` seconds of real time. The
    // tween moves from the next frame on; a duration of 0 or less sets the
    // value at once.
    static void SetTime(float timeScale, float duration, Engine::Ease ease = Engine::Ease::OutCirc);
    // True while a time-scale tween is running.
    static bool IsTweening();

    // Eases the game to a stop over `duration` real s and remembers PlayScale()
    // as it was, so a pause taken during a resume remembers where that resume
    // was going, not the halfway value. A second Pause changes nothing.
    static void Pause(float duration, Engine::Ease ease = Engine::Ease::OutCirc);
    // Eases back to the remembered scale over `duration` real s and ends the
    // pause. Without a pause it changes nothing.
    static void Resume(float duration, Engine::Ease ease = Engine::Ease::OutCirc);
    static bool Paused();
    // A rule of the game sets the scale it plays at: at once when not paused
    // (stopping a running resume, which would otherwise overwrite it), else it
    // becomes the scale Resume returns to.
    static void SetPlayScale(float timeScale);
    // The scale the game plays at: the remembered one while paused, the target
    // of a running tween, else the current scale.
    static float PlayScale();
};

} // namespace Vond::Utility
