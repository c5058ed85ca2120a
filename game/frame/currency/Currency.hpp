#pragma once
// One soft currency: its amount, kept in the store under "Currency<id>", unless
// it is a per-level currency that starts from 0 at every level load.

#include "game/frame/events/EventArgs.hpp"
#include "game/frame/prefs/SavedKeys.hpp"

#include <string>

namespace Vond::Managers::Currencies {

class Currency {
public:
    std::string CurrencyImage; // sprite id of the icon
    std::string CurrencySign;
    int CurrencyAmount = 0;
    bool ResetOnLevelChange = false;

    int CurrencyId() const { return currencyId; }
    void Initialize(int cId);
    void Reset(const Vond::Managers::Events::EventArgs* args = nullptr);
    void Earn(int earningsAmount);
    void Spend(int spentAmount);
    void SetPlayerPref();
    std::string Key() const { return SavedKeys::CurrencyKey(currencyId); }

private:
    void Change(long long delta);

    int currencyId = 0;
};

} // namespace Vond::Managers::Currencies
