/*
 * Compares two names in two passes: the first ignores case, and the second looks at case only when
 * the first finds no difference.
 */
#include "game/league/detail/NickOrder.hpp"

#include <algorithm>

namespace Vond::LeagueSystem::detail {

namespace {

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int CompareNicks(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Unsigned values make bytes above 127 sort after ASCII whether or not plain char is
        // signed.
        const auto x = static_cast<unsigned char>(Fold(a[i]));
        const auto y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // A prefix goes first, "ann" before "Anna".
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Equal but for case: the first difference decides, small letter first.
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            return (a[i] >= 'a' && a[i] <= 'z') ? -1 : 1;
        }
    }
    return 0;
}

} // namespace Vond::LeagueSystem::detail
