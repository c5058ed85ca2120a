#pragma once
// Reads the three upgrade tables (assets/customisation/Upgrades.json, comments
// allowed). A file that does not parse, lacks a field, has one of the wrong kind
// or one it does not know, or whose levels leave what the match can use within
// the first 50, is refused as a whole with one error "<file>: <field>: <problem>".

#include "game/customisation/upgrades/UpgradeData.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vond::Customisation {

struct UpgradeTables {
    std::shared_ptr<UpgradeData> Speed;
    std::shared_ptr<UpgradeData> Power;
    std::shared_ptr<UpgradeData> Accuracy;
};

class UpgradeDataLoader {
public:
    static constexpr const char* kFolder = "customisation"; // in the asset root
    static constexpr const char* kFileName = "Upgrades.json";

    // What the match accepts of each value, at every level a player can own.
    static constexpr float kMinSpeed = 1.0f, kMaxSpeed = 20.0f; // m/s
    static constexpr float kMinPower = 0.0f, kMaxPower = 1.0f;
    static constexpr float kMinAccuracy = 0.0f, kMaxAccuracy = 100.0f; // %

    // The tables in `text`, or none with the problem in `error`. Each table's
    // saved key is the one named for it in SavedKeys.
    static std::optional<UpgradeTables> Parse(std::string_view text, const std::string& file,
                                              std::string* error);
    // The file in `folder`; logs the problem as an error line and returns none when it cannot be used.
    static std::optional<UpgradeTables> Load(const std::filesystem::path& folder);
};

} // namespace Vond::Customisation
