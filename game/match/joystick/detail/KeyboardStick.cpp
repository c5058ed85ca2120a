/*
 * Folds four pairs of keys into one vector; a pair counts once, so Right and D together give 1,
 * not 2.
 */
#include "game/match/joystick/detail/KeyboardStick.hpp"

#include "engine/core/Input.hpp"

namespace Vond::Dunewave::detail {

glm::vec2 KeyboardStick(const Engine::Input& input) {
    using Engine::Key;
    auto held = [&](Key arrow, Key letter) {
        return input.GetKey(arrow) || input.GetKey(letter) ? 1.0f : 0.0f;
    };
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A),
            held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

} // namespace Vond::Dunewave::detail
