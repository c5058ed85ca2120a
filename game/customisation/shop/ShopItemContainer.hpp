#pragma once
// One category on the shop page: where its entries go and the list they come from.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace Vond::Customisation {

class ItemDataList;

struct ShopItemContainer {
    Engine::Ref<Engine::Object> container;
    const ItemDataList* data = nullptr;
};

} // namespace Vond::Customisation
