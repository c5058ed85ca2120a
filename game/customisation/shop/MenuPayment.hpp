#pragma once
// Purchases on the menu screens pay through the loaded main menu, which checks the coins.

#include "game/customisation/catalogue/ItemData.hpp"

namespace Vond::Customisation {

ItemData::Payment MenuPayment();

} // namespace Vond::Customisation
