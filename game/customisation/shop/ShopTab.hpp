#pragma once
// The shop page of the main menu: the items still to buy, category by category,
// with the outfit panel and the random colour draw beside them.

#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "game/customisation/shop/ShopItemContainer.hpp"
#include "game/menus/PanelSelector.hpp"
#include "game/menus/Tab.hpp"

#include <vector>

namespace Vond::Customisation {

class BuyScreen;
class CustomizationPanel;
class ItemDataList;
class ShopItem;

class ShopTab : public Vond::Managers::Menu::Tab {
public:
    Vond::Managers::Menu::PanelSelector skins, chest;
    Engine::Ref<Engine::Object> skinsPanel, chestPanel;
    Engine::ObjectTemplate shopItem; // builds one entry with its ShopItem
    std::vector<ShopItemContainer> datas;
    Engine::Ref<BuyScreen> buyScreen;
    // The outfit panel shares the page; it assigns the lists' ids and keys, so it initialises first.
    Engine::Ref<CustomizationPanel> customizationPanel;

    BuyScreen* GetBuyScreen() const { return buyScreen.Get(); }

    void Initialize(glm::vec2 size) override;
    void SelectSkins();
    void SelectChest();
    void InitializeSkins();
    std::vector<ShopItem*> CreateItems(const ShopItemContainer& items);
};

} // namespace Vond::Customisation
