#pragma once
// Dresses the player's athlete from the saved choices: hair and clothes come in
// blocks of ten models per item (item × 10 + colour), the other slots one model
// per item, and dressing the clothes dresses the partner too.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/customisation/skins/SkinModels.hpp"

#include <vector>

namespace Vond::Customisation {

class ColorDataList;
class ItemDataList;
class PartnerClothes;

class UpdateSkin : public Engine::Behaviour {
public:
    SkinModels hairs, hairclips, hats, clothes, armpads, legpads;
    std::vector<const ItemDataList*> datas;   // hair, hair clips, hats, clothes, arm pads, leg pads
    std::vector<const ColorDataList*> colors; // hair colour, clothes colour
    Engine::Ref<PartnerClothes> partnerClothes;

    // The clothes model shown on the player last; the partner and random skins copy it.
    static int& clothNumber();

    void Start() override;
    void UpdateCharacter();
    void UpdateHair();
    void UpdateHairClips();
    void UpdateHats();
    void UpdateClothes();
    void UpdateArmpads();
    void UpdateLegpads();

private:
    int ItemIndex(std::size_t category) const;
    int ColourIndex(std::size_t category) const;
    void UpdateSingle(const SkinModels& models, std::size_t category);
};

} // namespace Vond::Customisation
