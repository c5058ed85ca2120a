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
    if (auto* graphics = background.Get()) {
        AnchorToCentre(graphics->Owner());
        if (!showGraphics) {
            graphics->alpha = 0.0f;
        } else if (animated) {
            graphics->Owner().SetLocalScale(glm::vec3(0.0f));
        }
    }
    if (auto* knob = handler.Get()) {
        AnchorToCentre(*knob);
    }
    rectArea.Reset(&Engine::Ui::RectTransform::Of(Owner()));
    inputArea.Reset(Owner().GetComponent<Engine::Ui::Image>());
    rectSize = rectArea->Size();
}

void TouchJoystick::SetInput(bool enabled) {
    if (auto* area = inputArea.Get()) {
        area->raycastTarget = enabled;
    }
    if (!enabled) {
        SetJoystickVisibility(false);
    }
}

glm::vec2 TouchJoystick::ScreenPosToCanvasPos(glm::vec2 position) const {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    auto fraction = [](float v, int size) {
        return size > 0 ? Engine::Math::Clamp01(v / static_cast<float>(size)) : 0.0f;
    };
    return {rectSize.x * fraction(position.x, screen.width),
            rectSize.y * fraction(position.y, screen.height)};
}

void TouchJoystick::UpdateBackgroundPosition() {
    if (auto* graphics = background.Get()) {
        Engine::Ui::RectTransform::Of(graphics->Owner()).anchoredPosition = backgroundPosition;
    }
}

void TouchJoystick::PlaceHandler(glm::vec2 offset) {
    if (auto* knob = handler.Get()) {
        Engine::Ui::RectTransform::Of(*knob).anchoredPosition = offset;
    }
}

void TouchJoystick::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    startPoint = ScreenPosToCanvasPos(event.position);
    backgroundPosition = startPoint - rectSize * 0.5f;
    UpdateBackgroundPosition();
    PlaceHandler(glm::vec2(0.0f));
    SetJoystickVisibility(true);
    Vector3Args args(inputData.x, inputData.y, 0.0f);
    EventRunner::HoldStart(&args);
}

void TouchJoystick::OnDrag(const Engine::Ui::PointerEventData& event) {
    handlerPoint = ScreenPosToCanvasPos(event.position);
    glm::vec2 d = handlerPoint - startPoint;
    const float length = glm::length(d);
    if (length > handlerRange) {
        d *= handlerRange / length;
        if (moveable) {
            startPoint = handlerPoint - d;
            backgroundPosition = startPoint - rectSize * 0.5f;
            UpdateBackgroundPosition();
        }
    }
    PlaceHandler(d);
    // A range of 0 would divide by zero; such a stick has no travel and reports nothing.
    inputData = handlerRange > 0.0f ? d / handlerRange : glm::vec2(0.0f);
    Vector3Args args(inputData.x, inputData.y, 0.0f);
    EventRunner::Stationary(&args);
}

void TouchJoystick::OnPointerUp(const Engine::Ui::PointerEventData&) {
    SetJoystickVisibility(false);
    inputData = glm::vec2(0.0f);
    Vector3Args args(0.0f, 0.0f, 0.0f);
    EventRunner::HoldFinish(&args);
}

void TouchJoystick::SetJoystickVisibility(bool isVisible) {
    Engine::Ui::CanvasGroup* graphics = background.Get();
    if (!showGraphics || !graphics) {
        return;
    }
    Engine::Object& object = graphics->Owner();
    if (!animated) {
        object.SetActive(isVisible);
        return;
    }
    joystickSequence.Kill();
    const float target = isVisible ? 1.0f : 0.0f;
    Engine::Ref<Engine::Ui::CanvasGroup> group(graphics);
    Engine::Tween fade = Engine::Tweens::Float(
                             GetRuntime(), [group] { return group ? group->alpha : 0.0f; },
                             [group](float a) {
                                 if (auto* g = group.Get()) {
                                     g->alpha = a;
                                 }
                             },
                             target, showDuration)
                             .LinkTo(object);
    Engine::Tween scale = Engine::Tweens::Scale(object, glm::vec3(target), showDuration)
                              .SetEase(isVisible ? showEase : hideEase, overShoot);
    joystickSequence = Engine::Tweens::Sequence(GetRuntime())
                           .SetUpdate(Engine::TweenUpdate::Unscaled)
                           .Append(fade)
                           .Join(scale)
                           .LinkTo(object);
}

void TouchJoystick::OnDestroy() {
    joystickSequence.Kill();
}

} // namespace Vond::InputSystem
