/*
 * Reads the speed, power and accuracy upgrade tables from one JSON file and accepts them only as a
 * complete set. Load fetches the text and logs a failure, Parse checks the outer object, and
 * ReadTable builds and checks each table. Reading stops at the first problem, which is the one
 * reported. Problems at the top level are kept in the outer JsonFields, those inside a table in a
 * separate string.
 */
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/utility/JsonFields.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Vond::Customisation {

using nlohmann::json;
using Vond::Utility::JsonFields;

namespace {

// Minimum and Maximum are inclusive bounds on the upgrade's value, checked at each level from 0 to
// UpgradeData::kMaxStoredLevel.
struct Kind {
    const char* Field; // the table's name in the file
    const char* Key;   // its saved key
    float Minimum, Maximum;
};

// Uses %g so that a message says 0.5 where std::to_string would say 0.500000.
std::string Shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// One table; the first problem goes to `top` (or `error` when nested).
std::shared_ptr<UpgradeData> ReadTable(JsonFields& top, const json& root, const Kind& kind,
                                       const std::string& file, std::string& error) {
    // Once an earlier table has failed, the later ones are skipped, so the first problem is not
    // overwritten.
    if (!top.Ok() || !error.empty()) {
        return nullptr;
    }
    auto it = root.find(kind.Field);
    if (it == root.end() || !it->is_object()) {
        top.Fail(kind.Field, "expected an object");
        return nullptr;
    }
    auto data = std::make_shared<UpgradeData>();
    data->PlayerPrefCode = kind.Key;
    // Puts the table's name before its fields in messages, as in "Speed.Levels[2].Price".
    const std::string prefix = std::string(kind.Field) + ".";
    JsonFields f(*it, file, prefix);
    f.String("Name", data->Name);
    f.String("Description", data->Description);
    f.String("Icon", data->Icon);
    f.Number("ValueMultiplier", data->ValueMultiplier);
    f.Number("PriceMultiplier", data->PriceMultiplier);
    f.Int("UIMultiplier", data->UIMultiplier);
    // Only the price growth has its sign checked. A negative ValueMultiplier is allowed as long as
    // the range check further down holds.
    if (f.Ok() && data->PriceMultiplier < 0.0f) {
        f.Fail("PriceMultiplier", "must not be negative: a level would cost less than the one before");
    }
    if (f.Ok() && data->UIMultiplier < 1) {
        f.Fail("UIMultiplier", "must be 1 or more");
    }
    // Points into the parsed document, which Parse keeps alive during the call, and stays null if
    // a check has failed.
    const json* levels = nullptr;
    if (f.Ok()) {
        auto found = it->find("Levels");
        if (found == it->end() || !found->is_array() || found->empty()) {
            f.Fail("Levels", "expected a list of at least one level");
        } else {
            levels = &*found;
        }
    }
    if (levels) {
        for (std::size_t i = 0; i < levels->size() && f.Ok(); ++i) {
            JsonFields level((*levels)[i], file, prefix + "Levels[" + std::to_string(i) + "].");
            Upgrade record;
            level.Number("Value", record.Value);
            level.Number("Price", record.Price);
            level.RejectUnknown();
            if (level.Ok() && record.Price < 0.0f) {
                level.Fail("Price", "must not be negative");
            }
            if (!level.Ok()) {
                // The level has its own JsonFields, so its problem is copied out here before that
                // reader goes away.
                error = *level.Error();
                return nullptr;
            }
            data->Upgrade.push_back(record);
        }
    }
    // Levels is fetched directly from the JSON rather than through f, so the accepted names are
    // spelled out here. A new table field must be added to this list or files that use it are
    // refused.
    static constexpr const char* kKnown[] = {
        "Name", "Description", "Icon", "ValueMultiplier", "PriceMultiplier", "UIMultiplier", "Levels"};
    for (auto field = it->begin(); field != it->end() && f.Ok(); ++field) {
        if (std::find(std::begin(kKnown), std::end(kKnown), field.key()) == std::end(kKnown)) {
            f.Fail(field.key(), "unknown field");
        }
    }
    if (!f.Ok()) {
        error = *f.Error();
        return nullptr;
    }
    // Every level a player can own must stay where its reader can use it.
    for (int i = 0; i <= UpgradeData::kMaxStoredLevel; ++i) {
        // CheckUpgrade extends the table as the game does. With three authored levels ending at 10
        // and a multiplier of 0.5, level 49 is 47 steps past the last one and comes to 33.5.
        const float value = data->CheckUpgrade(i).Value;
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(value >= kind.Minimum && value <= kind.Maximum)) {
            error = file + ": " + prefix + "Levels: level " + std::to_string(i) + " comes to " +
                    Shown(value) + ", outside " + Shown(kind.Minimum) + " to " + Shown(kind.Maximum);
            return nullptr;
        }
    }
    // The gain each record keeps, as the readers work it out.
    for (std::size_t i = 0; i < data->Upgrade.size(); ++i) {
        // Runs once the whole table is in, since each gain needs the next level. Values 5 and 7
        // give the first a gain of 2; the last authored level gains ValueMultiplier.
        data->Upgrade[i].ValueIncrease =
            data->CheckUpgrade(static_cast<int>(i) + 1).Value - data->Upgrade[i].Value;
    }
    return data;
}

} // namespace

std::optional<UpgradeTables> UpgradeDataLoader::Parse(std::string_view text, const std::string& file,
                                                      std::string* error) {
    json root;
    try {
        // The true asks for exceptions on bad syntax, which the catch turns into a message;
        // comments in the file are accepted.
        root = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        if (error) {
            *error = file + ": (file): not valid JSON: " + e.what();
        }
        return std::nullopt;
    }
    // Valid JSON can also be a list or a bare number, which has no fields to look up, so this
    // comes before ReadTable.
    if (!root.is_object()) {
        if (error) {
            *error = file + ": (file): expected an object";
        }
        return std::nullopt;
    }
    namespace SavedKeys = Vond::Managers::SavedKeys;
    const Kind speed{"Speed", SavedKeys::kSpeedUpgrade, kMinSpeed, kMaxSpeed};
    const Kind power{"Power", SavedKeys::kPowerUpgrade, kMinPower, kMaxPower};
    const Kind accuracy{"Accuracy", SavedKeys::kAccuracyUpgrade, kMinAccuracy, kMaxAccuracy};
    JsonFields top(root, file);
    std::string nested;
    UpgradeTables tables;
    tables.Speed = ReadTable(top, root, speed, file, nested);
    tables.Power = ReadTable(top, root, power, file, nested);
    tables.Accuracy = ReadTable(top, root, accuracy, file, nested);
    for (auto field = root.begin(); field != root.end() && top.Ok() && nested.empty(); ++field) {
        if (field.key() != speed.Field && field.key() != power.Field && field.key() != accuracy.Field) {
            top.Fail(field.key(), "unknown field");
        }
    }
    // At most one of the two holds a problem, because each step runs only while both are clear. A
    // single bad table drops all three.
    if (!top.Ok() || !nested.empty()) {
        if (error) {
            *error = top.Ok() ? nested : *top.Error();
        }
        return std::nullopt;
    }
    return tables;
}

std::optional<UpgradeTables> UpgradeDataLoader::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::ifstream in(path, std::ios::binary);
    std::string problem;
    std::optional<UpgradeTables> tables;
    if (!in) {
        problem = std::string(kFileName) + ": (file): cannot be read from " + folder.string();
    } else {
        // An empty file passes as readable and is then reported by Parse as invalid JSON.
        std::ostringstream text;
        text << in.rdbuf();
        tables = Parse(text.str(), kFileName, &problem);
    }
    // Each path that leaves tables empty has filled problem first, so the log line always has a
    // reason. The caller gets nullopt and chooses what to use instead.
    if (!tables) {
        Engine::Log::Error(problem);
    }
    return tables;
}

} // namespace Vond::Customisation
