#pragma once
// The purchase confirmation: the entry's icon, name and price, and a confirm
// button that buys it. It closes whether or not the coins sufficed.

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/PanelManager.hpp"

namespace Vond::Customisation {

class ShopItem;

class BuyScreen : public Vond::Managers::Menu::PanelManager {
public:
    Engine::Ref<Engine::Ui::Image> Icon;
    Engine::Ref<Engine::Ui::Text> Name, Price;
    Engine::Ref<ShopItem> item;

    void Initialize() override;
    void Open(ShopItem& entry);
    void Close();
    void Buy();
};

} // namespace Vond::Customisation
