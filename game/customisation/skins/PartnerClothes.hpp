#pragma once
// The partner's clothes, laid out like the player's, so the pair match.

#include "engine/core/Behaviour.hpp"
#include "game/customisation/skins/SkinModels.hpp"

namespace Vond::Customisation {

class PartnerClothes : public Engine::Behaviour {
public:
    SkinModels clothes;

    void SameClothesWithPlayer();
};

} // namespace Vond::Customisation
