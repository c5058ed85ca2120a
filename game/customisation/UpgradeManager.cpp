#include "game/customisation/UpgradeManager.hpp"

namespace Vond::Customisation {} // namespace Vond::Customisation
