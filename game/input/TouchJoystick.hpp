#pragma once
// The frame's touch joystick (not the match joystick of game/match/joystick, which steers the
// athlete): it appears where a finger comes down on its area
// and reports the finger's offset from there, as a 2-vector with each axis in
// [-1, 1], on the bus: OnHoldStart at touch-down, the fast OnStationary list on
// every drag step, OnHoldFinish at touch-up. Canvas units throughout; the
// control's own rectangle is expected to cover the screen.
//
// Scene layout: the control, its RectTransform and a touch-taking Image sit on
// one object under a canvas; `background` (a CanvasGroup on the graphics'
// object) is a child of it and `handler` (the knob) a child of the graphics.
// Initialize() anchors both to their parent's centre, so their positions are
// offsets from the control's centre and from the graphics' pivot.

#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "game/input/InputControl.hpp"

#include <glm/vec2.hpp>

namespace Engine {
class Object;
}
namespace Engine::Ui {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine::Ui

namespace Vond::InputSystem {

class TouchJoystick : public InputControl,
                      public Engine::Ui::IPointerDownHandler,
                      public Engine::Ui::IDragHandler,
                      public Engine::Ui::IPointerUpHandler {
public:
    float HandlerRange = 75.0f; // canvas units the knob may travel from the touch-down point
    Engine::Ref<Engine::Ui::CanvasGroup> Background;
    Engine::Ref<Engine::Object> Handler;
    bool Moveable = false; // the joystick slides after a finger dragged beyond handlerRange
    bool ShowGraphics = true;
    bool Animated = true;
    float ShowDuration = 2.0f; // s of real time for the show and hide animation
    Engine::Ease ShowEase = Engine::Ease::OutBack;
    Engine::Ease HideEase = Engine::Ease::InBack;
    float OverShoot = Engine::kDefaultOvershoot;

    glm::vec2 StartPoint{0.0f};   // touch-down point, canvas units from the rectangle's lower-left
    glm::vec2 InputData{0.0f};    // each axis in [-1, 1]
    glm::vec2 HandlerPoint{0.0f}; // current finger point, canvas units
    glm::vec2 BackgroundPosition{0.0f};
    glm::vec2 RectSize{0.0f};
    Engine::Ref<Engine::Ui::RectTransform> RectArea;
    Engine::Ref<Engine::Ui::Image> InputArea;
    Engine::Tween JoystickSequence;

    void Initialize() override;
    void SetInput(bool enabled) override;
    bool isAnimated() const { return ShowGraphics && Animated; }
    void SetJoystickVisibility(bool isVisible);
    // Places the graphics at backgroundPosition (an offset from the rectangle's centre).
    void UpdateBackgroundPosition();
    // Screen pixels to canvas units of the own rectangle, by the fraction of the
    // screen; a screen size of 0 gives 0 on that axis.
    glm::vec2 ScreenPosToCanvasPos(glm::vec2 position) const;

    void OnPointerDown(const Engine::Ui::PointerEventData& event) override;
    void OnDrag(const Engine::Ui::PointerEventData& event) override;
    void OnPointerUp(const Engine::Ui::PointerEventData& event) override;

    void OnDestroy() override;

private:
    void PlaceHandler(glm::vec2 offset);
};

} // namespace Vond::InputSystem
