#pragma once
// The monkey test's hands: random touches, drags, keys, pauses (Escape) and
// focus losses, fed through the runtime's input queue only, the way a finger,
// a keyboard and a window manager would. Half the taps go to a button that a
// touch at its centre would reach, so every screen the buttons lead to is
// visited; the rest land anywhere. A focus loss releases whatever is held, as
// the window back end does, and asks the loop to hold the game clock for a
// while. Seeded: one seed gives the same storm every run.

#include "engine/core/Input.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Vond::DevTools {

class Monkey {
public:
    struct Counts {
        long taps = 0;
        long buttonTaps = 0; // of the taps, those aimed at a button
        long drags = 0;
        long keys = 0;
        long pauses = 0;
        long focusLosses = 0;
    };

    Monkey(Engine::Runtime& runtime, std::uint32_t seed);

    // Before every frame: this frame's input, if any.
    void BeforeFrame();
    // True while a focus loss lasts: the loop runs the frame with no game time,
    // as a suspended window does.
    bool Away() const { return awayFrames > 0; }

    const Counts& Done() const { return counts; }
    // The buttons tapped, by name: the screens the storm reached.
    const std::set<std::string>& ButtonsTapped() const { return buttonsTapped; }

private:
    enum class Gesture { None, Tap, Drag, Key };
    void Begin();
    void ReleaseAll();
    glm::vec2 RandomPoint();
    bool AimAtButton(glm::vec2& at);

    Engine::Runtime& runtime;
    std::mt19937 random;
    Counts counts;
    std::set<std::string> buttonsTapped;
    Gesture gesture = Gesture::None;
    int framesLeft = 0; // of the gesture under way, or of the idle wait before the next
    int dragFrames = 0;
    int awayFrames = 0;
    glm::vec2 from{0.0f}, to{0.0f}, at{0.0f};
    Engine::Key key = Engine::Key::None;
};

} // namespace Vond::DevTools
