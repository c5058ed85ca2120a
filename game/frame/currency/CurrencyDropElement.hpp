#pragma once
// Which visual a currency drop piece shows; the value indexes the piece's
// dropElements, so the template's visuals must be in this order.

#include <cstdint>

namespace Vond {

enum class CurrencyDropElement : std::int32_t {
    Dollar = 0,
    Diamond = 1,
    Coin = 2,
};

} // namespace Vond
