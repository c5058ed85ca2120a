#pragma once
// The frame's swipe control: reports how far the finger moved since the last
// drag step, as a fraction of the screen width times `sensitivity`, on the bus
// (OnHoldStart, the fast OnStationary list on every drag step, OnHoldFinish).
// One argument record is re-used for every event, so a drag allocates nothing;
// listeners must read it during their call.

#include "engine/core/Ref.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/input/InputControl.hpp"

#include <glm/vec3.hpp>

namespace Engine::Ui {
class Image;
}

namespace Vond::InputSystem {

class SwerveInput : public InputControl,
                    public Engine::Ui::IPointerDownHandler,
                    public Engine::Ui::IDragHandler,
                    public Engine::Ui::IPointerUpHandler {
public:
    // Output per screen width of finger travel (editor value). Initialize turns it
    // into output per pixel, kept apart so a second Initialize does not divide again.
    float Sensitivity = 1.0f;
    glm::vec3 LastPosition{0.0f}; // pixels
    Vond::Managers::Events::Vector3Args AxisArgs;
    Engine::Ref<Engine::Ui::Image> InputArea;

    void Initialize() override;
    void SetInput(bool enabled) override;
    // Output per pixel of finger travel, valid after Initialize.
    float SensitivityPerPixel() const { return sensitivityPerPixel; }

    void OnPointerDown(const Engine::Ui::PointerEventData& event) override;
    void OnDrag(const Engine::Ui::PointerEventData& event) override;
    void OnPointerUp(const Engine::Ui::PointerEventData& event) override;

private:
    float sensitivityPerPixel = 0.0f;
};

} // namespace Vond::InputSystem
