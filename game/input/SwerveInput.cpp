#include "game/input/SwerveInput.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/events/EventRunner.hpp"

namespace Vond::InputSystem {

using Vond::Managers::Events::EventRunner;

void SwerveInput::Initialize() {
    InputControl::Initialize();
    inputArea.Reset(Owner().GetComponent<Engine::Ui::Image>());
    const int width = GetRuntime().GetScreen().width;
    // No screen yet: report no movement rather than infinities.
    sensitivityPerPixel = width > 0 ? sensitivity / static_cast<float>(width) : 0.0f;
}

void SwerveInput::SetInput(bool enabled) {
    if (auto* area = inputArea.Get()) {
        area->raycastTarget = enabled;
    }
}

void SwerveInput::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    lastPosition = glm::vec3(event.position, 0.0f);
    axisArgs.X = 0.0f;
    axisArgs.Y = 0.0f;
    EventRunner::HoldStart(&axisArgs);
}

void SwerveInput::OnDrag(const Engine::Ui::PointerEventData& event) {
    axisArgs.X = sensitivityPerPixel * (event.position.x - lastPosition.x);
    axisArgs.Y = sensitivityPerPixel * (event.position.y - lastPosition.y);
    EventRunner::Stationary(&axisArgs);
    lastPosition = glm::vec3(event.position, 0.0f);
}

void SwerveInput::OnPointerUp(const Engine::Ui::PointerEventData&) {
    axisArgs.X = 0.0f;
    axisArgs.Y = 0.0f;
    EventRunner::HoldFinish(&axisArgs);
}

} // namespace Vond::InputSystem
