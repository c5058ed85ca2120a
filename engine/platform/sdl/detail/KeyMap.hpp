#pragma once
// SDL keys and game-controller buttons to the engine's keys, and the combining
// of several sources (keyboard, d-pad, stick) that can hold the same key.
//
// Controller mapping: left stick and d-pad → arrow keys, A → Space, B → Escape,
// Start → Escape, Back → Tab.

#include "engine/core/Input.hpp"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::detail {

Key KeyFromSdl(SDL_Keycode key);
Key KeyFromControllerButton(SDL_GameControllerButton button);

// Where a key press comes from; a key stays held while any source holds it.
enum class KeySource : int { Keyboard = 0, ControllerButton = 1, ControllerStick = 2, Count = 3 };

class KeyCombiner {
public:
    // Records one source's state; returns +1 when the key just became held,
    // -1 when it was just released by its last source, 0 otherwise.
    int Set(Key key, KeySource source, bool pressed);
    bool Held(Key key) const;
    // Every key currently held, for releasing them all when the window loses focus.
    std::vector<Key> HeldKeys() const;
    void Clear() { held = {}; }

private:
    std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> held{}; // bit per source
};

// Stick deflection with hysteresis, so a stick resting near the threshold does not chatter.
inline constexpr float kStickPress = 0.5f; // fraction of full deflection
inline constexpr float kStickRelease = 0.35f;
bool StickHeld(float deflection, bool wasHeld);

} // namespace Engine::detail
