#include "game/frame/currency/Currency.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <limits>

namespace Vond::Managers::Currencies {

namespace {
// Amounts saturate instead of wrapping, and never go below 0: a wrapped coin
// count would turn a rich player broke (or the reverse) and be saved that way.
constexpr int kLargest = std::numeric_limits<int>::max();

int Clamped(long long sum, const std::string& key) {
    if (sum > kLargest) {
        Engine::Log::Warning(key + " would overflow; kept at the largest amount");
        return kLargest;
    }
    if (sum < 0) {
        Engine::Log::Warning(key + " would go below 0; kept at 0");
        return 0;
    }
    return static_cast<int>(sum);
}
} // namespace

void Currency::Initialize(int cId) {
    currencyId = cId;
    if (ResetOnLevelChange) {
        MainManager::Instance()->GetEventManager()->Register(EventTypes::LevelLoaded,
                                                             Events::Listener::Of<&Currency::Reset>(this));
        return;
    }
    CurrencyAmount = SavedSettings::Store().GetInt(Key(), 0);
}

void Currency::Reset(const Events::EventArgs* /*args*/) {
    SavedSettings::Store().SetInt(Key(), 0);
    CurrencyAmount = 0;
}

void Currency::Earn(int earningsAmount) {
    Change(earningsAmount);
}

void Currency::Spend(int spentAmount) {
    Change(-static_cast<long long>(spentAmount));
}

void Currency::Change(long long delta) {
    const long long exact = static_cast<long long>(CurrencyAmount) + delta;
    if (ResetOnLevelChange || delta < std::numeric_limits<int>::min() || delta > kLargest) {
        CurrencyAmount = Clamped(exact, Key());
        SetPlayerPref();
        return;
    }
    // The saved amount is the truth: another copy of the game on the same save
    // may have earned or spent since this one read it, and adding in the store
    // keeps both.
    Engine::PrefsStore::Sum sum =
        SavedSettings::Store().AddInt(Key(), static_cast<std::int32_t>(delta), 0, kLargest);
    if (!sum.written) {
        CurrencyAmount = Clamped(exact, Key()); // the store said why; the player still sees it this run
        return;
    }
    if (sum.clamped) {
        Clamped(delta > 0 ? static_cast<long long>(kLargest) + 1 : -1, Key()); // says which bound held
    }
    CurrencyAmount = sum.value;
}

void Currency::SetPlayerPref() {
    SavedSettings::Store().SetInt(Key(), CurrencyAmount);
}

} // namespace Vond::Managers::Currencies
