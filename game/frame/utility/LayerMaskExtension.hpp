#pragma once
// Layer-mask membership: bit (layer mod 32) of a 32-bit mask.

#include <cstdint>

namespace Vond::Extensions {

class LayerMaskExtension {
public:
    // A negative layer wraps the mathematical way (-1 is bit 31) rather than
    // shifting by a negative count.
    static constexpr bool Contains(std::uint32_t mask, int layer) {
        int bit = ((layer % 32) + 32) % 32;
        return (mask & (std::uint32_t{1} << bit)) != 0;
    }
};

} // namespace Vond::Extensions
