#pragma once
// The lock of every clothes colour on the random draw's board. A colour won
// from the draw stays unlocked across launches: the win is paid progress.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vond::Customisation {

class Catalogue;

class BuyColorList {
public:
    struct Item {
        Engine::Ref<Engine::Object> lockCover;
        bool isLocked = false;
    };
    std::vector<Item> items;

    // The catalogue's starting locks, less the colours the save says were won.
    static BuyColorList FromCatalogue(const Catalogue& catalogue);
    // Unlocks colour `index` and saves it at once.
    void Unlock(std::size_t index);
    int LockedCount() const;
};

} // namespace Vond::Customisation
