#include "game/customisation/UpgradeManager.hpp"
