#pragma once
// Keyboard and gamepad use of every screen: the arrows (a pad's d-pad) move a
// visible focus frame between the controls a touch could reach now, Tab steps
// through them in reading order, and Return or Space (a pad's A) presses the
// focused one exactly as a tap on its centre would. The frame shows from the
// first such key and goes at the next touch or click. Escape (a pad's B and
// Start) is the menu manager's: back, or pause.
//
// While a match is being played (the game panel up with no panel over it) the
// keys steer and aim instead, so the navigator keeps out of the way.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/RectTransform.hpp"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine::Ui {
class Selectable;
}

namespace Vond::Managers::Menu {

class MenuManager;

class MenuNavigator : public Engine::Behaviour {
public:
    static constexpr float kFrameMargin = 14.0f; // canvas units between a control and its frame

    Engine::Ref<MenuManager> menus;
    // The frame drawn round the focused control, on a canvas of its own above the
    // panels; its parent spans the screen. Inactive while nothing is focused.
    Engine::Ref<Engine::Ui::RectTransform> frame;

    // The control with the focus, or null.
    Engine::Ui::Selectable* Focused() const { return focused.Get(); }
    bool Showing() const { return showing; }

    void Update() override;

    // The controls a touch at their centre would reach now, on screen, in hierarchy order.
    std::vector<Engine::Ui::Selectable*> Candidates() const;
    // The candidate a key reaches from `from` in direction `step` (screen, y up); null when none.
    static Engine::Ui::Selectable* Nearest(const std::vector<Engine::Ui::Selectable*>& candidates,
                                           const Engine::Ui::Selectable& from, glm::vec2 step);

private:
    bool MatchInPlay() const;
    void Focus(Engine::Ui::Selectable* control);
    void Hide();
    void Press(Engine::Ui::Selectable& control);
    void PlaceFrame();

    Engine::Ref<Engine::Ui::Selectable> focused;
    bool showing = false; // the keyboard is in use: keep a control focused
};

} // namespace Vond::Managers::Menu
