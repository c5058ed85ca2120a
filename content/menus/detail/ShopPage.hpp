#pragma once
// The shop page of the main menu: the outfit panel over the items for sale,
// and a second page with the random colour draw.

#include "engine/core/Object.hpp"

namespace Vond::Customisation {
class ShopTab;
}

namespace Vond::Content::MenuKit {

Vond::Customisation::ShopTab& BuildShopPage(Engine::Object& page);

} // namespace Vond::Content::MenuKit
