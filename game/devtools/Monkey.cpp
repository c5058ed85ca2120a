/*
 * Plays random input into the running game: taps, drags, key presses, idle spells and stretches
 * with the focus gone. BeforeFrame drives it, one step per call: it sits out an absence, carries
 * on the current gesture, or lets Begin roll a new one. At most one gesture is held at a time, and
 * ReleaseAll lifts it before another starts. All choices draw from the one seeded generator, so
 * adding or reordering a draw changes everything that follows for the same seed.
 */
#include "game/devtools/Monkey.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <array>

namespace Vond::DevTools {

namespace {

// What a player's keyboard may send: the game's keys and a few it ignores.
constexpr std::array<Engine::Key, 14> kKeys{
    Engine::Key::Left, Engine::Key::Right,  Engine::Key::Up,        Engine::Key::Down,  Engine::Key::W,
    Engine::Key::A,    Engine::Key::S,      Engine::Key::D,         Engine::Key::Space, Engine::Key::Return,
    Engine::Key::Tab,  Engine::Key::Escape, Engine::Key::Backspace, Engine::Key::Q};

// One frame in this many of a held gesture loses the focus.
constexpr int kFocusLossOdds = 2000;

} // namespace

Monkey::Monkey(Engine::Runtime& runtime, std::uint32_t seed) : runtime(runtime), random(seed) {}

glm::vec2 Monkey::RandomPoint() {
    const Engine::Screen& screen = runtime.GetScreen();
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(screen.width));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(screen.height));
    // A braced list is evaluated left to right, which fixes x as the first draw; ordinary call
    // arguments would not guarantee that.
    return {x(random), y(random)};
}

bool Monkey::AimAtButton(glm::vec2& point) {
    auto& ui = runtime.Get<Engine::Ui::UiSystem>();
    std::vector<Engine::Ui::Button*> reachable;
    for (Engine::Ui::Button* button : runtime.FindAll<Engine::Ui::Button>()) {
        auto* rect = button->Owner().GetComponent<Engine::Ui::RectTransform>();
        // The centre is tested because that is where the tap lands: a button covered there by
        // something else would not receive it.
        if (rect && button->IsInteractable() &&
            ui.IsFrontmostAt(button->Owner(), rect->ScreenRect().Center())) {
            reachable.push_back(button);
        }
    }
    // Besides reporting failure, this keeps size() - 1 below from wrapping round. The point is
    // left unchanged.
    if (reachable.empty()) {
        return false;
    }
    Engine::Ui::Button* button =
        reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(random)];
    point = button->Owner().GetComponent<Engine::Ui::RectTransform>()->ScreenRect().Center();
    buttonsTapped.insert(button->Owner().Name());
    return true;
}

// Lifts the pointer at its last position, or the key that went down. Does nothing during an idle
// spell, where no gesture is held.
void Monkey::ReleaseAll() {
    Engine::Input& input = runtime.GetInput();
    if (gesture == Gesture::Tap || gesture == Gesture::Drag) {
        input.PointerUp(at);
    } else if (gesture == Gesture::Key) {
        input.KeyUp(key);
    }
    gesture = Gesture::None;
}

// Out of 100 rolls, 40 are taps, 20 drags, 20 keys, 5 Escape presses, 3 focus losses and 12 idle
// spells. Half of the taps aim at a button and fall back to a random point when none can be
// reached.
void Monkey::Begin() {
    Engine::Input& input = runtime.GetInput();
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    auto frames = [this](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    if (roll < 40) {
        ++counts.taps;
        if (roll < 20 && AimAtButton(at)) {
            ++counts.buttonTaps;
        } else {
            at = RandomPoint();
        }
        input.PointerDown(at);
        gesture = Gesture::Tap;
        framesLeft = frames(1, 8);
    } else if (roll < 60) {
        ++counts.drags;
        from = RandomPoint();
        to = RandomPoint();
        at = from;
        input.PointerDown(at);
        gesture = Gesture::Drag;
        dragFrames = framesLeft = frames(5, 120);
    } else if (roll < 80) {
        ++counts.keys;
        key = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random)];
        input.KeyDown(key);
        gesture = Gesture::Key;
        framesLeft = frames(1, 60);
    } else if (roll < 85) {
        ++counts.pauses;
        key = Engine::Key::Escape;
        input.KeyDown(key);
        gesture = Gesture::Key;
        framesLeft = frames(1, 4);
    } else if (roll < 88) {
        ++counts.focusLosses;
        awayFrames = frames(1, 600);
    } else {
        framesLeft = frames(1, 90); // a pause in the storm, for things to play out
    }
}

void Monkey::BeforeFrame() {
    if (awayFrames > 0) {
        --awayFrames;
        return;
    }
    // The window can go mid-gesture too; the back end then releases what is held.
    if (gesture != Gesture::None && std::uniform_int_distribution<int>(0, kFocusLossOdds - 1)(random) == 0) {
        ++counts.focusLosses;
        ReleaseAll();
        // Otherwise the rest of the interrupted gesture would be waited out as idle frames after
        // the absence.
        framesLeft = 0;
        awayFrames = std::uniform_int_distribution<int>(1, 600)(random);
        return;
    }
    if (framesLeft > 0) {
        --framesLeft;
        if (gesture == Gesture::Drag) {
            // Runs from just above 0 to exactly 1: a drag of 10 frames moves to 0.1 on its first
            // step and reaches the target on the last, before the release below lifts the pointer
            // there.
            const float t =
                1.0f - static_cast<float>(framesLeft) / static_cast<float>(std::max(dragFrames, 1));
            at = from + (to - from) * t;
            runtime.GetInput().PointerMove(at);
        }
        if (framesLeft == 0) {
            ReleaseAll();
        }
        return;
    }
    Begin();
}

} // namespace Vond::DevTools
