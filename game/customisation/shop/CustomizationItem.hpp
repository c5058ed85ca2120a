#pragma once
// One item button of the outfit panel: locked until owned, then a button that
// puts it on, marked while worn, with a take-off button where the category allows.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

namespace Vond::Customisation {

class ItemData;

class CustomizationItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Button> SelectButton, DeselectButton;
    Engine::Ref<Engine::Ui::Image> Icon, Selected, Locked;

    const ItemData* itemData() const { return item; }

    void Initialize(const ItemData& data);
    void UpdateItem(const Vond::Managers::Events::EventArgs* args = nullptr);
    void SetBought(const Vond::Managers::Events::EventArgs* args = nullptr);
    void Select();
    void Deselect();
    void SelectButtonPress();
    void DeselectButtonPress();

private:
    const ItemData* item = nullptr;
    Vond::Managers::Events::ListenerHandle boughtListener, selectedListener;
};

} // namespace Vond::Customisation
