/*
 * Translates SDL keyboard and controller input into engine keys and merges the sources that can
 * hold the same key. The two lookup functions are stateless and give Key::None for input without a
 * mapping. KeyCombiner then keeps one byte of source bits per key, so a press or release is
 * reported only when the key as a whole changes. StickHeld turns an analogue deflection into the
 * pressed state that such a source needs.
 */
#include "engine/platform/sdl/detail/KeyMap.hpp"

namespace Engine::detail {

// The three ranges rely on letters, digits and function keys being consecutive in both SDL and
// Key. SDLK_c is two past SDLK_a and so becomes Key::A + 2; reordering Key would break this
// without a compile error.
Key KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // Android back button
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return Key::None;
    }
}

// Several inputs may share a key, as B and Start do. Both count as one source in KeyCombiner if
// passed as ControllerButton, so letting go of either clears that bit.
Key KeyFromControllerButton(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Space;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_BACK:
        return Key::Tab;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    default:
        return Key::None;
    }
}

int KeyCombiner::Set(Key key, KeySource source, bool pressed) {
    const auto k = static_cast<std::size_t>(key);
    // A negative key turns into a huge index in the cast above, so this one test covers both ends
    // of the array.
    if (key == Key::None || k >= held.size()) {
        return 0;
    }
    // One bit per source: 1, 2 and 4. If the keyboard holds Left and the stick joins in, the byte
    // goes 1, 5 and the calls return 1, 0. Releasing the keyboard leaves 4 and returns 0;
    // releasing the stick leaves 0 and returns -1. Repeating a state returns 0.
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(source));
    const bool before = held[k] != 0;
    held[k] = static_cast<std::uint8_t>(pressed ? (held[k] | bit) : (held[k] & ~bit));
    const bool after = held[k] != 0;
    return before == after ? 0 : (after ? 1 : -1);
}

bool KeyCombiner::Held(Key key) const {
    const auto k = static_cast<std::size_t>(key);
    return k < held.size() && held[k] != 0;
}

std::vector<Key> KeyCombiner::HeldKeys() const {
    std::vector<Key> out;
    // Slot 0 is left out. The keys come back in ascending order as a copy, so the caller may call
    // Set or Clear while going through them.
    for (std::size_t k = 1; k < held.size(); ++k) {
        if (held[k] != 0) {
            out.push_back(static_cast<Key>(k));
        }
    }
    return out;
}

// Pass the previous result back in as `wasHeld`: a deflection of 0.4 stays held but does not start
// a press. Negative values are never held, so each direction of an axis needs its own call with
// the sign turned to match.
bool StickHeld(float deflection, bool wasHeld) {
    return deflection >= (wasHeld ? kStickRelease : kStickPress);
}

} // namespace Engine::detail
