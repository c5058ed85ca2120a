#pragma once
// One category of items (hair, hats, clothes...) with the keys its ownership
// and choice are saved under.

#include "game/customisation/catalogue/ItemData.hpp"

#include <string>
#include <vector>

namespace Vond::Customisation {

class ItemDataList {
public:
    std::string name;
    std::string selectedPPref;
    std::string itemIDPPref;
    bool isFirstOneAlwaysBought = false;
    std::vector<ItemData> shopItems;

    // Gives every item its index and the list's keys, and marks a free first item owned.
    void Initialize();
    // The first half of Initialize: ids and keys, without touching the save.
    void AssignIds();
    void BuyFistOne() const;
    // The chosen id; nothing chosen is −1, and a fresh save wears the free first item.
    int GetSelectedIndex() const;
    const ItemData* GetItemData(int index) const;
    const std::vector<ItemData>& GetItemDatas() const { return shopItems; }
    const ItemData* GetSelected() const { return GetItemData(GetSelectedIndex()); }
};

} // namespace Vond::Customisation
