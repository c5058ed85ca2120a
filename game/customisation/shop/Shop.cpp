/*
 * Runs the shop tab: entries for sale, the purchase confirmation and the switch between the skins
 * and chest panels. ShopTab builds the ShopItem entries; pressing a buy button opens BuyScreen on
 * that entry, and confirming leads back through ShopItem::Buy to the main menu's payment.
 * Selection events make an entry read its saved state again. Entries keep pointers into the
 * category lists, so those must outlive them and not grow meanwhile.
 */
#include "game/customisation/shop/BuyScreen.hpp"
#include "game/customisation/shop/CustomizationPanel.hpp"
#include "game/customisation/shop/MenuPayment.hpp"
#include "game/customisation/shop/ShopItem.hpp"
#include "game/customisation/shop/ShopTab.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/customisation/catalogue/ItemDataList.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/Mainmenu.hpp"

namespace Vond::Customisation {

using Vond::EventTypes;
using Vond::Managers::Events::EventArgs;
using Vond::Managers::Events::Listener;

// The menu is looked up when the payment runs, not when it is made. With no menu loaded it answers
// false, so the purchase is refused.
ItemData::Payment MenuPayment() {
    return [](int price) {
        Vond::Managers::Menu::Mainmenu* menu = Vond::Managers::Menu::Mainmenu::Instance();
        return menu && menu->Buy(price);
    };
}

// ---- entry ----

void ShopItem::Initialize(const ItemData& data) {
    auto* bus = Vond::Managers::MainManager::Instance()->GetEventManager();
    boughtListener = bus->Listen(EventTypes::BoughtItem, Listener::Of<&ShopItem::SetBought>(this));
    selectedListener = bus->Listen(EventTypes::SelectedItem, Listener::Of<&ShopItem::UpdateItem>(this));
    item = &data;
    if (Icon) {
        Icon->sprite = data.Icon;
    }
    if (Price) {
        Price->text = std::to_string(data.price);
    }
    UpdateItem();
}

// Ownership is tested before choice: an item still for sale keeps its price and buy button. An
// owned one loses both, then the choice hides or shows the select button.
void ShopItem::UpdateItem(const EventArgs*) {
    if (!item || !item->CheckIfBought()) {
        return; // still for sale
    }
    SetBought();
    if (item->CheckIfSelected()) {
        SetSelected();
    } else {
        Deselect();
    }
}

void ShopItem::SetBought(const EventArgs*) {
    if (BuyButton) {
        BuyButton->Owner().SetActive(false);
    }
    if (Price) {
        Price->Owner().SetActive(false);
    }
}

void ShopItem::SetSelected() {
    SetBought();
    if (SelectButton) {
        SelectButton->Owner().SetActive(false);
    }
}

void ShopItem::Deselect() {
    if (SelectButton) {
        SelectButton->Owner().SetActive(true);
    }
}

void ShopItem::BuyButtonPress() {
    if (ShopTab* tab = shop.Get()) {
        if (BuyScreen* screen = tab->GetBuyScreen()) {
            screen->Open(*this);
        }
    }
}

void ShopItem::SelectButtonPress() {
    if (item) {
        item->TryToSelect();
    }
}

void ShopItem::Buy() {
    // The entry changes here just when TryToBuy succeeds; a refused payment leaves it for sale.
    if (item && item->TryToBuy(MenuPayment())) {
        SetBought();
    }
}

// ---- confirmation ----

void BuyScreen::Initialize() {
    PanelManager::Initialize();
    // The screen stays hidden until an entry opens it.
    Close();
}

void BuyScreen::Open(ShopItem& entry) {
    Appear();
    // Remembered for Buy, which acts on the entry opened last.
    item.Reset(&entry);
    if (const ItemData* data = entry.itemData()) {
        if (Icon) {
            Icon->sprite = data->Icon;
            // The tint comes from the entry's own image, as ItemData holds a sprite name but no
            // colour.
            if (entry.Icon) {
                Icon->color = entry.Icon->color;
            }
        }
        if (Name) {
            Name->text = data->name;
        }
        if (Price) {
            Price->text = std::to_string(data->price);
        }
    }
}

void BuyScreen::Close() {
    Disappear();
}

void BuyScreen::Buy() {
    if (ShopItem* entry = item.Get()) {
        entry->Buy();
    }
    Close();
}

// ---- tab ----

void ShopTab::Initialize(glm::vec2 size) {
    Tab::Initialize(size);
    if (BuyScreen* screen = buyScreen.Get()) {
        screen->Initialize();
    }
    SelectSkins();
    // Comes before InitializeSkins because the panel gives its lists their ids and save keys,
    // while CreateItems reads the lists as they are.
    if (CustomizationPanel* panel = customizationPanel.Get()) {
        panel->Initialize();
    }
    InitializeSkins();
}

void ShopTab::SelectSkins() {
    skins.SelectPanel();
    chest.DeselectPanel();
    if (skinsPanel) {
        skinsPanel->SetActive(true);
    }
    if (chestPanel) {
        chestPanel->SetActive(false);
    }
}

void ShopTab::SelectChest() {
    chest.SelectPanel();
    skins.DeselectPanel();
    if (chestPanel) {
        chestPanel->SetActive(true);
    }
    if (skinsPanel) {
        skinsPanel->SetActive(false);
    }
}

void ShopTab::InitializeSkins() {
    for (const ShopItemContainer& record : datas) {
        CreateItems(record);
    }
}

std::vector<ShopItem*> ShopTab::CreateItems(const ShopItemContainer& items) {
    std::vector<ShopItem*> created;
    Engine::Object* parent = items.container.Get();
    if (!items.data || !parent || !shopItem) {
        return created;
    }
    const auto& list = items.data->GetItemDatas();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // i stays the item's place in the list, so with a free first item the entry objects are
        // numbered from 1, matching the item ids.
        if (i == 0 && items.data->isFirstOneAlwaysBought) {
            continue; // a free item is never for sale
        }
        Engine::Object& o = parent->CreateChild(shopItem.name + std::to_string(i));
        shopItem.build(o);
        ShopItem* entry = o.GetComponent<ShopItem>();
        if (!entry) {
            continue;
        }
        entry->shop.Reset(this);
        created.push_back(entry);
        entry->Initialize(list[i]);
    }
    return created;
}

} // namespace Vond::Customisation
