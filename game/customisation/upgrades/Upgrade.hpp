#pragma once
// One level of an upgrade: what it does at that level and what the next level costs.

namespace Vond::Customisation {

struct Upgrade {
    float Value = 0.0f; // the effect at this level, in the upgrade's own unit (m/s, 0..1, %)
    float Price = 0.0f; // coins for the next level; the purchase drops the fraction
    // The gain of the next level. Kept with the record, but readers recompute it
    // (UpgradeData::GetUpgrade) so it always agrees with the table.
    float ValueIncrease = 0.0f;
};

} // namespace Vond::Customisation
