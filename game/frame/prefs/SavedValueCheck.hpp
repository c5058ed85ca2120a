#pragma once
// Looks over every saved value the game reads, once at start-up, before any
// reader sees it. A value of the wrong type, unreadable, or outside what its
// reader accepts (a negative level counter, a camera mode past the last one)
// is replaced by its default, with one warning naming the key; every other key
// is left as it is. Values whose meaning needs more than a range (the play
// order against the level count) are still checked by their own readers.

#include "engine/store/PrefsStore.hpp"

#include <string>

namespace Vond::Managers {

class SavedValueCheck {
public:
    // `currencyCount`: the currency table's size, one "Currency<id>" key each.
    // Returns how many keys were put back to their defaults.
    static int Run(Engine::PrefsStore& store, int currencyCount);
};

} // namespace Vond::Managers
