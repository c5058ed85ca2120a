/*
 * Shows whether one colour is the saved choice and saves it when pressed; Initialize ties the
 * swatch to its ColorData and to later selection events.
 */
#pragma once
// One colour swatch of the outfit panel, marked while chosen.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

namespace Vond::Customisation {

class ColorData;

class CustomizationColor : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Button> Button;
    Engine::Ref<Engine::Ui::Image> Icon, Selected;

    const ColorData* colorData() const { return colour; }

    void Initialize(const ColorData& data);
    void UpdateItem(const Vond::Managers::Events::EventArgs* args = nullptr);
    void Select();
    void Deselect();
    void SelectedButtonPress();

private:
    // Not owned: points at the entry given to Initialize, and is null until then, which reads as
    // not chosen.
    const ColorData* colour = nullptr;
    Vond::Managers::Events::ListenerHandle selectedListener;
};

} // namespace Vond::Customisation
