#include "game/frame/currency/Currency.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <limits>

namespace Vond::Managers::Currencies {

namespace {
// Amounts saturate instead of wrapping: a wrapped coin count would turn a rich
// player broke (or the reverse) and be saved that way.
int SaturatingAdd(int amount, long long delta, const std::string& key) {
    long long sum = static_cast<long long>(amount) + delta;
    if (sum > std::numeric_limits<int>::max()) {
        Engine::Log::Warning(key + " would overflow; kept at the largest amount");
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        Engine::Log::Warning(key + " would underflow; kept at the smallest amount");
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}
} // namespace

void Currency::Initialize(int cId) {
    currencyId = cId;
    if (resetOnLevelChange) {
        MainManager::Instance()->GetEventManager()->Register(EventTypes::LevelLoaded,
                                                             Events::Listener::Of<&Currency::Reset>(this));
        return;
    }
    currencyAmount = SavedSettings::Store().GetInt(Key(), 0);
}

void Currency::Reset(const Events::EventArgs* /*args*/) {
    SavedSettings::Store().SetInt(Key(), 0);
    currencyAmount = 0;
}

void Currency::Earn(int earningsAmount) {
    currencyAmount = SaturatingAdd(currencyAmount, earningsAmount, Key());
    SetPlayerPref();
}

void Currency::Spend(int spentAmount) {
    currencyAmount = SaturatingAdd(currencyAmount, -static_cast<long long>(spentAmount), Key());
    SetPlayerPref();
}

void Currency::SetPlayerPref() {
    SavedSettings::Store().SetInt(Key(), currencyAmount);
}

} // namespace Vond::Managers::Currencies
