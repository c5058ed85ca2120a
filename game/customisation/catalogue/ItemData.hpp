#pragma once
// One wearable item of a category. Ownership and choice are never kept here:
// they are read from the saved settings on every query, under the category's keys.

#include <functional>
#include <string>

namespace Vond::Customisation {

class ItemData {
public:
    std::string Icon; // sprite name of the item's icon
    std::string name;
    int price = 0; // coins
    std::string itemIDPPref;
    std::string selectedPPref;
    int id = 0;
    bool isFirstOneAlwaysBought = false;

    // Pays `price` and says whether it could; the main menu's purchase.
    using Payment = std::function<bool(int price)>;

    std::string OwnedKey() const { return itemIDPPref + std::to_string(id); }
    bool CheckIfBought() const;
    bool CheckIfSelected() const;
    bool TryToSelect() const;
    void SetSelected() const;
    void Deselect() const;
    // Buying puts the item on as well.
    void SetBought() const;
    bool TryToBuy(const Payment& pay) const;
};

} // namespace Vond::Customisation
