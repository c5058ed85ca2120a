#pragma once
// The input state of one frame: the primary pointer (mouse or first touch), all
// touches, and keys. Platform back ends, tests and the autopilot feed events;
// the runtime applies them at the start of each frame.

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

enum class Key : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f}; // pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Feeding (positions in pixels, origin bottom-left).
    void PointerDown(glm::vec2 position, int touchId = 0);
    void PointerMove(glm::vec2 position, int touchId = 0);
    void PointerUp(glm::vec2 position, int touchId = 0);
    void KeyDown(Key key);
    void KeyUp(Key key);

    // Reading, valid for the current frame.
    bool PointerDownThisFrame() const { return downThisFrame; }
    bool PointerHeld() const { return held; }
    bool PointerUpThisFrame() const { return upThisFrame; }
    glm::vec2 PointerPosition() const { return pointer; }
    const std::vector<Touch>& Touches() const { return touches; }
    bool GetKey(Key key) const { return keys[static_cast<int>(key)]; }
    bool GetKeyDown(Key key) const { return keysDown[static_cast<int>(key)]; }
    bool GetKeyUp(Key key) const { return keysUp[static_cast<int>(key)]; }

    // Runtime frame step: applies queued events to this frame's state.
    void BeginFrame();
    void Clear();

private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        glm::vec2 position;
        int id;
        Key key;
    };
    std::vector<Event> queue;
    std::vector<Touch> touches;
    glm::vec2 pointer{0.0f};
    int primaryId = -1;
    bool downThisFrame = false;
    bool held = false;
    bool upThisFrame = false;
    bool keys[static_cast<int>(Key::Count)] = {};
    bool keysDown[static_cast<int>(Key::Count)] = {};
    bool keysUp[static_cast<int>(Key::Count)] = {};
};

} // namespace Engine
