#pragma once
// One item for sale on the shop page: a buy button with its price until owned,
// then a select button until worn.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

namespace Vond::Customisation {

class ItemData;
class ShopTab;

class ShopItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::Button> BuyButton, SelectButton;
    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<Engine::Ui::Text> Price;
    Engine::Ref<ShopTab> shop; // the tab whose buy screen this entry opens

    const ItemData* itemData() const { return item; }

    void Initialize(const ItemData& data);
    void UpdateItem(const Vond::Managers::Events::EventArgs* args = nullptr);
    void SetBought(const Vond::Managers::Events::EventArgs* args = nullptr);
    void SetSelected();
    void Deselect();
    void BuyButtonPress();
    void SelectButtonPress();
    void Buy();

private:
    const ItemData* item = nullptr;
    Vond::Managers::Events::ListenerHandle boughtListener, selectedListener;
};

} // namespace Vond::Customisation
