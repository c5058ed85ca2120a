#include "game/customisation/upgrades/UpgradeData.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <cmath>
#include <limits>

namespace Vond::Customisation {

UpgradeData UpgradeData::Flat(float value, std::string playerPrefCode) {
    UpgradeData data;
    data.PlayerPrefCode = std::move(playerPrefCode);
    data.Upgrade.push_back({value, 0.0f, 0.0f});
    return data;
}

int UpgradeData::GetLevel() const {
    if (!Engine::Runtime::HasCurrent()) {
        return 0;
    }
    // Start-up puts a negative level back to 0; one written since still buys level 1 next.
    const int level = Vond::Managers::SavedSettings::Store().GetInt(PlayerPrefCode, 0);
    return level < 0 ? 0 : level;
}

void UpgradeData::SetLevel(int level) {
    Vond::Managers::SavedSettings::Store().SetInt(PlayerPrefCode, level);
}

Upgrade UpgradeData::CheckUpgrade(int level) const {
    if (Upgrade.empty()) {
        return {};
    }
    const int authored = static_cast<int>(Upgrade.size());
    if (level < 0) {
        level = 0;
    }
    if (level < authored) {
        return Upgrade[static_cast<std::size_t>(level)];
    }
    // Past the table each level adds the multipliers once more to the last record.
    Vond::Customisation::Upgrade record = Upgrade.back();
    const float beyond = static_cast<float>(level - authored + 1);
    record.Value += ValueMultiplier * beyond;
    record.Price += PriceMultiplier * beyond;
    return record;
}

float UpgradeData::GetValue() const {
    return CheckUpgrade(GetLevel()).Value;
}

Upgrade UpgradeData::GetUpgrade() const {
    const int level = GetLevel();
    Vond::Customisation::Upgrade record = CheckUpgrade(level);
    const int next = level < std::numeric_limits<int>::max() ? level + 1 : level;
    record.ValueIncrease = CheckUpgrade(next).Value - record.Value;
    return record;
}

int UpgradeData::PriceToPay(int level) const {
    const double price = std::trunc(static_cast<double>(CheckUpgrade(level).Price));
    // A table grown far past its end could name more coins than an int holds; nobody has them.
    if (!(price < static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(price);
}

bool UpgradeData::LevelUp(const Purchase& purchase) {
    const int level = GetLevel();
    if (level == std::numeric_limits<int>::max() || !purchase || !purchase(PriceToPay(level))) {
        return false;
    }
    SetLevel(level + 1);
    return true;
}

} // namespace Vond::Customisation
