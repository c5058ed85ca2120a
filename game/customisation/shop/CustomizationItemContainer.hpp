#pragma once
// One outfit category of the panel: where its buttons go, its list, its header
// icon, whether its items can be taken off, and its colours.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "game/customisation/shop/CustomizationColorContainer.hpp"

#include <string>
#include <vector>

namespace Vond::Customisation {

class CustomizationItem;
class ItemDataList;

struct CustomizationItemContainer {
    Engine::Ref<Engine::Object> container;
    ItemDataList* data = nullptr;
    std::string containerIcon; // sprite of the header
    bool deselectable = false;
    std::vector<Engine::Ref<CustomizationItem>> list;
    CustomizationColorContainer color;
};

} // namespace Vond::Customisation
