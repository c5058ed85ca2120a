#pragma once
// An opponent in a random outfit, drawn once before its first frame.

#include "engine/core/Behaviour.hpp"
#include "game/customisation/skins/SkinModels.hpp"

namespace Vond::Customisation {

class EnemyClothes : public Engine::Behaviour {
public:
    SkinModels clothes;

    void Start() override { RandomizeClothes(); }
    void RandomizeClothes();
};

} // namespace Vond::Customisation
