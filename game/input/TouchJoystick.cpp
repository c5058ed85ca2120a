/*
 * Converts touches into a knob offset within a limited radius and publishes it through
 * EventRunner. Initialize must run first: it caches the rectangle size that ScreenPosToCanvasPos
 * scales by. Touch-down fixes StartPoint, each drag measures against it, and touch-up clears
 * InputData, so the next hold starts from zero. The methods that move or show the graphics skip
 * missing ones, so the input events go out without them.
 */
#include "game/input/TouchJoystick.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventRunner.hpp"

#include <glm/geometric.hpp>

namespace Vond::InputSystem {

using Vond::Managers::Events::EventRunner;
using Vond::Managers::Events::Vector3Args;

namespace {

void AnchorToCentre(Engine::Object& object) {
    auto& rect = Engine::Ui::RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = glm::vec2(0.5f);
}

} // namespace

void TouchJoystick::Initialize() {
    InputControl::Initialize();
    if (auto* graphics = Background.Get()) {
        AnchorToCentre(graphics->Owner());
        if (!ShowGraphics) {
            graphics->alpha = 0.0f;
        } else if (Animated) {
            // The show animation grows from scale 0, so the graphics start there and stay unseen
            // until the first touch.
            graphics->Owner().SetLocalScale(glm::vec3(0.0f));
        }
    }
    if (auto* knob = Handler.Get()) {
        AnchorToCentre(*knob);
    }
    RectArea.Reset(&Engine::Ui::RectTransform::Of(Owner()));
    InputArea.Reset(Owner().GetComponent<Engine::Ui::Image>());
    // Cached: a later change of the rectangle is not seen until Initialize runs again.
    RectSize = RectArea->Size();
}

void TouchJoystick::SetInput(bool enabled) {
    if (auto* area = InputArea.Get()) {
        area->raycastTarget = enabled;
    }
    if (!enabled) {
        SetJoystickVisibility(false);
    }
}

glm::vec2 TouchJoystick::ScreenPosToCanvasPos(glm::vec2 position) const {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    auto fraction = [](float v, int size) {
        // Clamped, so a finger outside the screen counts as on its edge. On a 1000-pixel width,
        // 250 pixels is a fraction of 0.25, or 200 units of an 800-unit rectangle.
        return size > 0 ? Engine::Math::Clamp01(v / static_cast<float>(size)) : 0.0f;
    };
    return {RectSize.x * fraction(position.x, screen.width),
            RectSize.y * fraction(position.y, screen.height)};
}

void TouchJoystick::UpdateBackgroundPosition() {
    if (auto* graphics = Background.Get()) {
        Engine::Ui::RectTransform::Of(graphics->Owner()).anchoredPosition = BackgroundPosition;
    }
}

void TouchJoystick::PlaceHandler(glm::vec2 offset) {
    if (auto* knob = Handler.Get()) {
        Engine::Ui::RectTransform::Of(*knob).anchoredPosition = offset;
    }
}

void TouchJoystick::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    StartPoint = ScreenPosToCanvasPos(event.position);
    // StartPoint counts from the lower-left corner but the graphics are anchored to the centre, so
    // half the size is subtracted: (100, 100) in an 800 by 600 rectangle becomes (-300, -200).
    BackgroundPosition = StartPoint - RectSize * 0.5f;
    UpdateBackgroundPosition();
    PlaceHandler(glm::vec2(0.0f));
    SetJoystickVisibility(true);
    Vector3Args args(InputData.x, InputData.y, 0.0f);
    EventRunner::HoldStart(&args);
}

void TouchJoystick::OnDrag(const Engine::Ui::PointerEventData& event) {
    HandlerPoint = ScreenPosToCanvasPos(event.position);
    glm::vec2 d = HandlerPoint - StartPoint;
    const float length = glm::length(d);
    if (length > HandlerRange) {
        // With a range of 75, a start at (100, 100) and a finger at (250, 100), the offset (150,
        // 0) is cut to (75, 0) and InputData becomes (1, 0). A Moveable stick also pulls
        // StartPoint to (175, 100), which keeps the finger exactly at the range.
        d *= HandlerRange / length;
        if (Moveable) {
            StartPoint = HandlerPoint - d;
            BackgroundPosition = StartPoint - RectSize * 0.5f;
            UpdateBackgroundPosition();
        }
    }
    PlaceHandler(d);
    // A range of 0 would divide by zero; such a stick has no travel and reports nothing.
    InputData = HandlerRange > 0.0f ? d / HandlerRange : glm::vec2(0.0f);
    Vector3Args args(InputData.x, InputData.y, 0.0f);
    EventRunner::Stationary(&args);
}

void TouchJoystick::OnPointerUp(const Engine::Ui::PointerEventData&) {
    SetJoystickVisibility(false);
    InputData = glm::vec2(0.0f);
    Vector3Args args(0.0f, 0.0f, 0.0f);
    EventRunner::HoldFinish(&args);
}

void TouchJoystick::SetJoystickVisibility(bool isVisible) {
    Engine::Ui::CanvasGroup* graphics = Background.Get();
    if (!ShowGraphics || !graphics) {
        return;
    }
    Engine::Object& object = graphics->Owner();
    if (!Animated) {
        object.SetActive(isVisible);
        return;
    }
    // Killed first, so a hide begun during a show does not fight it over alpha and scale.
    JoystickSequence.Kill();
    const float target = isVisible ? 1.0f : 0.0f;
    // The fade's callbacks hold a Ref and test it on each use, so they touch nothing once the
    // group is gone.
    Engine::Ref<Engine::Ui::CanvasGroup> group(graphics);
    Engine::Tween fade = Engine::Tweens::Float(
                             GetRuntime(), [group] { return group ? group->alpha : 0.0f; },
                             [group](float a) {
                                 if (auto* g = group.Get()) {
                                     g->alpha = a;
                                 }
                             },
                             target, ShowDuration)
                             .LinkTo(object);
    Engine::Tween scale = Engine::Tweens::Scale(object, glm::vec3(target), ShowDuration)
                              .SetEase(isVisible ? ShowEase : HideEase, OverShoot);
    JoystickSequence = Engine::Tweens::Sequence(GetRuntime())
                           .SetUpdate(Engine::TweenUpdate::Unscaled)
                           .Append(fade)
                           .Join(scale)
                           .LinkTo(object);
}

void TouchJoystick::OnDestroy() {
    JoystickSequence.Kill();
}

} // namespace Vond::InputSystem
