#pragma once
// An athlete dressed at random (hair, arm and leg pieces), or in the player's clothes.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/customisation/skins/SkinModels.hpp"

namespace Vond::Customisation {
class UpdateSkin;
}

namespace Vond::Dunewave {

class RandomizeSkin : public Engine::Behaviour {
public:
    Vond::Customisation::SkinModels hairs, clothes, legAccessory, armAccessory;
    Engine::Ref<Vond::Customisation::UpdateSkin> updateSkin;

    void Start() override;
    void RandomizeCharacter();
    void GetHair();
    void GetLegAccessory();
    void GetArmAccessory();
    void GetClothes();
    void SameClothesWithPlayer();
};

} // namespace Vond::Dunewave
