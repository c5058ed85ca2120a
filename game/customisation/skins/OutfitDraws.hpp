#pragma once
// The random source of the opponents' outfits. It is kept apart from the
// engine's so that dressing an athlete never shifts the draws of a match:
// a seeded run plays the same rallies whatever the wardrobe holds.

#include "engine/core/Random.hpp"
#include "engine/core/System.hpp"

namespace Engine {
class Runtime;
}

namespace Vond::Customisation {

class OutfitDraws : public Engine::System {
public:
    // Seeded from the level counter, so each level meets a different pair of outfits.
    explicit OutfitDraws(Engine::Runtime& runtime);
    Engine::Random& Random() { return random; }

private:
    Engine::Random random;
};

} // namespace Vond::Customisation
