/*
 * Feeding calls just queue events, and BeginFrame applies them in the order they came, so what
 * readers see stays put between frames. It first clears last frame's one-frame flags and ended
 * touches, then runs the queue over touches, primary pointer and keys. One touch at a time is the
 * primary one; primaryId is -1 while there is none.
 */
#include "engine/core/Input.hpp"

#include <algorithm>

namespace Engine {

void Input::PointerDown(glm::vec2 position, int touchId) {
    queue.push_back({Kind::Down, position, touchId, Key::None});
}
void Input::PointerMove(glm::vec2 position, int touchId) {
    queue.push_back({Kind::Move, position, touchId, Key::None});
}
void Input::PointerUp(glm::vec2 position, int touchId) {
    queue.push_back({Kind::Up, position, touchId, Key::None});
}
void Input::KeyDown(Key key) {
    queue.push_back({Kind::KeyDown, {}, 0, key});
}
void Input::KeyUp(Key key) {
    queue.push_back({Kind::KeyUp, {}, 0, key});
}

void Input::BeginFrame() {
    downThisFrame = false;
    upThisFrame = false;
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    std::fill(std::begin(keysUp), std::end(keysUp), false);
    // Touches that ended last frame are gone; the rest stand still unless moved.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
    }
    for (const Event& e : queue) {
        auto touch =
            std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == e.id; });
        switch (e.kind) {
        case Kind::Down:
            // A second Down for an id already listed restarts that touch, so an id does not appear
            // twice.
            if (touch == touches.end()) {
                touches.push_back({e.id, e.position, TouchPhase::Began});
            } else {
                touch->position = e.position;
                touch->phase = TouchPhase::Began;
            }
            // With a finger already down, a second one joins touches but leaves the pointer and
            // its flags alone.
            if (primaryId < 0) {
                primaryId = e.id;
                pointer = e.position;
                downThisFrame = true;
                held = true;
            }
            break;
        case Kind::Move:
            // A touch that began this frame stays Began even if it also moved, so readers do not
            // miss its start; its position still updates.
            if (touch != touches.end() && touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
            if (touch != touches.end()) {
                touch->position = e.position;
            }
            // With nothing pressed, any move steers the pointer, which lets a mouse hover.
            if (primaryId < 0 || e.id == primaryId) {
                pointer = e.position;
            }
            break;
        case Kind::Up:
            if (touch != touches.end()) {
                touch->position = e.position;
                touch->phase = TouchPhase::Ended;
            }
            if (e.id == primaryId) {
                pointer = e.position;
                upThisFrame = true;
                held = false;
                // Another finger still down does not take over as primary; the next Down does.
                primaryId = -1;
            }
            break;
        case Kind::KeyDown:
            // Repeated KeyDown events for a held key raise no new press. A press and release
            // within one frame set both flags and leave the key up.
            if (!keys[static_cast<int>(e.key)]) {
                keysDown[static_cast<int>(e.key)] = true;
            }
            keys[static_cast<int>(e.key)] = true;
            break;
        case Kind::KeyUp:
            if (keys[static_cast<int>(e.key)]) {
                keysUp[static_cast<int>(e.key)] = true;
            }
            keys[static_cast<int>(e.key)] = false;
            break;
        }
    }
    queue.clear();
}

// Held keys and touches vanish without an up flag or an Ended phase, and the pointer keeps its
// last position.
void Input::Clear() {
    queue.clear();
    touches.clear();
    primaryId = -1;
    downThisFrame = held = upThisFrame = false;
    std::fill(std::begin(keys), std::end(keys), false);
    std::fill(std::begin(keysDown), std::end(keysDown), false);
    std::fill(std::begin(keysUp), std::end(keysUp), false);
}

} // namespace Engine
