/*
 * Builds one flat table per upgrade, each tied to its own saved key.
 */
#include "game/customisation/upgrades/UpgradeManager.hpp"

#include "game/frame/prefs/SavedKeys.hpp"

namespace Vond::Customisation {

namespace SavedKeys = Vond::Managers::SavedKeys;

// The value getters dereference these pointers unchecked, so none may be null once construction
// ends.
UpgradeManager::UpgradeManager()
    : Speed(std::make_shared<UpgradeData>(UpgradeData::Flat(kBaseSpeed, SavedKeys::kSpeedUpgrade))),
      Power(std::make_shared<UpgradeData>(UpgradeData::Flat(kBasePower, SavedKeys::kPowerUpgrade))),
      Accuracy(std::make_shared<UpgradeData>(UpgradeData::Flat(kBaseAccuracy, SavedKeys::kAccuracyUpgrade))) {
}

} // namespace Vond::Customisation
