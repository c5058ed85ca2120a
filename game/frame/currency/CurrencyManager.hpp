#pragma once
// The table of soft currencies; a currency's id is its index here, and id 0 is
// the coins. Answers the bus's earn and spend events with CurrencyUpdate.

#include "game/frame/currency/Currency.hpp"

#include <vector>

namespace Vond::Managers {

class CurrencyManager {
public:
    std::vector<Currencies::Currency> Currencies;

    void Initialize();
    void EarnMoney(const Events::CurrencyArgs* args);
    void SpendMoney(const Events::CurrencyArgs* args);
    // The entry of that id, or none for an id outside the table.
    Currencies::Currency* Find(int currencyId);
};

} // namespace Vond::Managers
