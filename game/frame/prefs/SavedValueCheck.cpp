#include "game/frame/prefs/SavedValueCheck.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/prefs/SavedKeys.hpp"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace Vond::Managers {

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

using IntRule = SavedValueCheck::IntRule;
using FloatRule = SavedValueCheck::FloatRule;

// Text whose content is its owner's business; only a string row is checked
// here, and its default is no row at all (the owner builds it afresh).
// "GraphicsQuality" too: its reader (the app) names and removes a text it
// does not know.
const char* const kTextKeys[] = {SavedKeys::kLevelList, SavedKeys::kLeagueOrders,
                                 SavedKeys::kGraphicsQuality};

// Answers whose absence means "not asked yet": a value outside them removes the
// row, so the question is asked again rather than answered by a guess.
struct AnswerRule {
    const char* key;
    std::int32_t minimum, maximum;
};
const AnswerRule kAnswers[] = {{SavedKeys::kAdsConsent, 0, 1}}; // 1 adverts allowed, 0 refused

std::vector<IntRule> IntRules(int currencyCount, const std::vector<IntRule>& above) {
    std::vector<IntRule> rules{
        {SavedKeys::kLevel, 0, kLargest, 0},
        // Booleans: only 1 is on, so any whole number is a valid setting.
        {SavedKeys::kSoundFx, std::numeric_limits<std::int32_t>::min(), kLargest, 1},
        {SavedKeys::kMusic, std::numeric_limits<std::int32_t>::min(), kLargest, 1},
        {SavedKeys::kVibration, std::numeric_limits<std::int32_t>::min(), kLargest, 1},
        {SavedKeys::kFirstLevel, std::numeric_limits<std::int32_t>::min(), kLargest, 0},
    };
    rules.insert(rules.end(), above.begin(), above.end());
    for (int id = 0; id < currencyCount; ++id) {
        rules.push_back({SavedKeys::CurrencyKey(id), 0, kLargest, 0});
    }
    return rules;
}

template <typename T> std::string Shown(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

// The store has already named a row it cannot read; a value it can read but
// the game cannot use is named here. Either way the default goes back in, so
// the next start finds a sound value and says nothing.
template <typename T, typename Find, typename Write>
bool Repair(Engine::PrefsStore& store, const std::string& key, T minimum, T maximum, T fallback, Find find,
            Write write) {
    if (!store.HasKey(key)) {
        return false;
    }
    std::optional<T> value = find(key);
    if (value && *value >= minimum && *value <= maximum) {
        return false;
    }
    if (value) {
        Engine::Log::Warning("Saved setting \"" + key + "\" holds " + Shown(*value) + ", outside " +
                             Shown(minimum) + " to " + Shown(maximum) + "; using the default " +
                             Shown(fallback));
    }
    write(key, fallback);
    return true;
}

} // namespace

int SavedValueCheck::Run(Engine::PrefsStore& store, int currencyCount, const Rules& above) {
    int repaired = 0;
    for (const IntRule& rule : IntRules(currencyCount, above.ints)) {
        repaired += Repair<std::int32_t>(
            store, rule.key, rule.minimum, rule.maximum, rule.fallback,
            [&store](const std::string& key) { return store.FindInt(key); },
            [&store](const std::string& key, std::int32_t value) { store.SetInt(key, value); });
    }
    for (const FloatRule& rule : above.floats) {
        // NaN fails both comparisons, so it is out of range too.
        repaired += Repair<float>(
            store, rule.key, rule.minimum, rule.maximum, rule.fallback,
            [&store](const std::string& key) { return store.FindFloat(key); },
            [&store](const std::string& key, float value) { store.SetFloat(key, value); });
    }
    for (const AnswerRule& rule : kAnswers) {
        if (!store.HasKey(rule.key)) {
            continue;
        }
        const std::optional<std::int32_t> value =
            store.FindInt(rule.key); // the store names an unreadable row
        if (value && (*value < rule.minimum || *value > rule.maximum)) {
            Engine::Log::Warning(std::string("Saved setting \"") + rule.key + "\" holds " + Shown(*value) +
                                 ", outside " + Shown(rule.minimum) + " to " + Shown(rule.maximum) +
                                 "; removed, so it is asked again");
        }
        if (!value || *value < rule.minimum || *value > rule.maximum) {
            store.DeleteKey(rule.key);
            ++repaired;
        }
    }
    for (const char* key : kTextKeys) {
        if (store.HasKey(key) && !store.FindString(key)) {
            store.DeleteKey(key);
            ++repaired;
        }
    }
    return repaired;
}

} // namespace Vond::Managers
