/*
 * Turns pointer positions into scaled movement steps and publishes them through EventRunner.
 * Initialize must run first, as until then the scale is 0 and every step comes out as zero.
 * Touch-down stores the start position, each drag reports the difference from the stored one, and
 * touch-up sends zeros.
 */
#include "game/input/SwerveInput.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/events/EventRunner.hpp"

namespace Vond::InputSystem {

using Vond::Managers::Events::EventRunner;

void SwerveInput::Initialize() {
    InputControl::Initialize();
    InputArea.Reset(Owner().GetComponent<Engine::Ui::Image>());
    const int width = GetRuntime().GetScreen().width;
    // No screen yet: report no movement rather than infinities.
    sensitivityPerPixel = width > 0 ? Sensitivity / static_cast<float>(width) : 0.0f;
}

void SwerveInput::SetInput(bool enabled) {
    if (auto* area = InputArea.Get()) {
        area->raycastTarget = enabled;
    }
}

void SwerveInput::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    LastPosition = glm::vec3(event.position, 0.0f);
    AxisArgs.X = 0.0f;
    AxisArgs.Y = 0.0f;
    EventRunner::HoldStart(&AxisArgs);
}

void SwerveInput::OnDrag(const Engine::Ui::PointerEventData& event) {
    // With Sensitivity 2 on a screen 1000 pixels wide, a 50-pixel step gives 0.1. Y uses the
    // width-based scale too, so equal travel gives equal output on both axes.
    AxisArgs.X = sensitivityPerPixel * (event.position.x - LastPosition.x);
    AxisArgs.Y = sensitivityPerPixel * (event.position.y - LastPosition.y);
    EventRunner::Stationary(&AxisArgs);
    LastPosition = glm::vec3(event.position, 0.0f);
}

void SwerveInput::OnPointerUp(const Engine::Ui::PointerEventData&) {
    AxisArgs.X = 0.0f;
    AxisArgs.Y = 0.0f;
    EventRunner::HoldFinish(&AxisArgs);
}

} // namespace Vond::InputSystem
