#pragma once
// The kinds of pooled effect objects; the value is the index of the pool entry.

#include <cstdint>

namespace Vond {

enum class PoolID : std::int32_t {
    Currency = 0,            // flying currency icon
    CurrencyDropElement = 1, // 3D currency drop piece
    CurrencyText = 2,        // floating "+" amount text
    BallContactFx = 3,       // particle effect at a ball contact
};

// The enumerator's name; pool entries are matched to ids by it.
const char* PoolIDName(PoolID id);

} // namespace Vond
