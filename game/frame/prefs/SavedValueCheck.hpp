#pragma once
// Looks over every saved value the game reads, once at start-up, before any
// reader sees it. A value of the wrong type, unreadable, or outside what its
// reader accepts (a negative level counter, a camera mode past the last one)
// is replaced by its default, with one warning naming the key; every other key
// is left as it is. Values whose meaning needs more than a range (the play
// order against the level count) are still checked by their own readers.

#include "engine/store/PrefsStore.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Vond::Managers {

class SavedValueCheck {
public:
    // A saved number and the values its reader accepts, inclusive, with the default put
    // back when the saved one is outside them.
    struct IntRule {
        std::string key;
        std::int32_t minimum, maximum, fallback;
    };
    struct FloatRule {
        std::string key;
        float minimum, maximum, fallback;
    };
    // The keys of the subsystems above the frame, which only they can bound; checked
    // after the frame's own numbers and before the currencies.
    struct Rules {
        std::vector<IntRule> ints;
        std::vector<FloatRule> floats;
    };

    // `currencyCount`: the currency table's size, one "Currency<id>" key each.
    // Returns how many keys were put back to their defaults.
    static int Run(Engine::PrefsStore& store, int currencyCount, const Rules& above = {});
};

} // namespace Vond::Managers
