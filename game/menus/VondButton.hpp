#pragma once
// Makes a button punch its scale and click when tapped, on real time so it
// also answers on a paused game. Sits beside the button's Engine::Ui::Button.

#include "engine/core/Behaviour.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Vond::Managers::Menu {

class VondButton : public Engine::Behaviour, public Engine::Ui::IPointerClickHandler {
public:
    float punch = -0.1f;   // scale change at the punch's peak, every axis
    float Duration = 0.3f; // real seconds
    int Vibrato = 6;       // swings per second

    void OnClick();
    void OnPointerClick(const Engine::Ui::PointerEventData& event) override;

private:
    Engine::Tween punchTween;
};

} // namespace Vond::Managers::Menu
