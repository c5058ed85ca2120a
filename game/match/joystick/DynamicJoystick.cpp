/*
 * Adds a moving ring and a fading canvas group to the base joystick. Touches go through the
 * overrides here, which place or drag the ring and then hand on to the base input path. On the
 * fade side, Alpha holds the wanted opacity and WriteAlpha decides what is shown; it does nothing
 * until there is a canvas group, which Initialize fetches.
 */
#include "game/match/joystick/DynamicJoystick.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace Vond::Dunewave {

void DynamicJoystick::MoveThreshold(float value) {
    moveThreshold = std::abs(value);
}

void DynamicJoystick::Initialize() {
    CanvasGroup.Reset(Owner().GetComponent<Engine::Ui::CanvasGroup>());
}

void DynamicJoystick::PlayerControlActiveChange(bool value) {
    if (value) {
        OpenJoystickAlpha();
    } else {
        CloseJoystickAlpha();
    }
}

void DynamicJoystick::PlayerControlActiveChange(const Vond::Managers::Events::BoolArgs* args) {
    PlayerControlActiveChange(args && args->Value);
}

void DynamicJoystick::WriteAlpha() {
    if (auto* group = CanvasGroup.Get()) {
        group->alpha = paused ? 0.0f : Alpha;
    }
}

void DynamicJoystick::SetPaused(bool value) {
    paused = value;
    WriteAlpha();
}

void DynamicJoystick::OpenJoystickAlpha() {
    if (IsOpen) {
        return;
    }
    Owner().SetActive(true);
    IsOpen = true;
    OpenTween.Kill();
    // At a time scale of 0.5 the tween gets 0.125 s of game time, which lasts 0.25 s of real time.
    // The scale is read once, so a change during the fade alters its real length.
    const float duration = kFadeInTime * GetRuntime().GetTime().TimeScale();
    OpenTween = Engine::Tweens::Float(
                    GetRuntime(), [this] { return Alpha; },
                    [this](float value) {
                        Alpha = value;
                        WriteAlpha();
                    },
                    1.0f, duration)
                    .LinkTo(Owner());
}

void DynamicJoystick::CloseJoystickAlpha() {
    if (!IsOpen) {
        return;
    }
    IsOpen = false;
    OpenTween.Kill();
    Alpha = 0.0f;
    WriteAlpha();
}

void DynamicJoystick::Start() {
    moveThreshold = std::abs(moveThreshold);
    Joystick::Start();
}

void DynamicJoystick::TouchDown(glm::vec2 screenPosition) {
    // Ends a return glide still running, which would otherwise pull the ring away from the finger.
    SetHandle();
    if (auto* ring = Background.Get()) {
        ring->anchoredPosition = ScreenPointToAnchoredPosition(screenPosition);
    }
    Joystick::TouchDown(screenPosition);
}

void DynamicJoystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                                  Engine::Camera* camera) {
    if (magnitude > moveThreshold) {
        if (auto* ring = Background.Get()) {
            // With a threshold of 1 and a magnitude of 1.5 the ring moves half a radius toward the
            // finger, which leaves the finger on its rim.
            ring->anchoredPosition += normalised * (magnitude - moveThreshold) * radius;
        }
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

void DynamicJoystick::OnDestroy() {
    OpenTween.Kill();
    Joystick::OnDestroy();
}

} // namespace Vond::Dunewave
