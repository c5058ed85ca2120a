/*
 * Turns an athlete's root object into one that can change outfits. Each entry point fills a
 * WardrobeSlots with how many or which variants to make, passes it to BuildWardrobe, then adds the
 * component that will pick among the resulting objects and gives it their lists. The player's and
 * partner's slots are sized from the shared catalogue, while an opponent's are listed by hand. The
 * wardrobe has to be built before the component's lists are filled, since they refer to the
 * objects it made.
 */
#include "content/models/Dressing.hpp"

#include "content/models/Athlete.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/skins/EnemyClothes.hpp"
#include "game/customisation/skins/PartnerClothes.hpp"
#include "game/customisation/skins/RandomizeSkin.hpp"
#include "game/customisation/skins/UpdateSkin.hpp"

namespace Vond::Content {

using Vond::Customisation::Catalogue;
using Vond::Customisation::SkinModels;

namespace {

// Keeps the order of `objects`, so index i in the result is still variant i of the wardrobe. An
// empty list gives an empty result.
SkinModels Models(const std::vector<Engine::Object*>& objects) {
    SkinModels out;
    for (Engine::Object* o : objects) {
        out.emplace_back(o);
    }
    return out;
}

// `category` is one of the Catalogue's k constants and is used directly as an index, with no range
// check here.
int ItemCount(const Catalogue& catalogue, int category) {
    return static_cast<int>(catalogue.Items[static_cast<std::size_t>(category)].shopItems.size());
}

} // namespace

void DressAsPlayer(Engine::Object& root, const AthleteLook& base) {
    const Catalogue& catalogue = Catalogue::Shared();
    WardrobeSlots slots = WardrobeSlots::Full(ItemCount(catalogue, Catalogue::kHair),
                                              ItemCount(catalogue, Catalogue::kClothes));
    slots.HairClips = ItemCount(catalogue, Catalogue::kHairClips);
    slots.Hats = ItemCount(catalogue, Catalogue::kHats);
    slots.ArmPads = ItemCount(catalogue, Catalogue::kArmPads);
    slots.LegPads = ItemCount(catalogue, Catalogue::kLegPads);
    const Wardrobe wardrobe = BuildWardrobe(root, base, slots);
    auto& skin = root.AddComponent<Vond::Customisation::UpdateSkin>();
    skin.hairs = Models(wardrobe.Hairs);
    skin.hairclips = Models(wardrobe.HairClips);
    skin.hats = Models(wardrobe.Hats);
    skin.clothes = Models(wardrobe.Clothes);
    skin.armpads = Models(wardrobe.ArmPads);
    skin.legpads = Models(wardrobe.LegPads);
    // The loop must bind by reference: the skin keeps each list's address, and the address of a
    // copy would dangle after its pass. Pushing in catalogue order keeps `datas` indexed by the
    // same category numbers that ItemCount uses.
    for (const auto& list : catalogue.Items) {
        skin.datas.push_back(&list);
    }
    for (const auto& list : catalogue.Colours) {
        skin.colors.push_back(&list);
    }
}

// Clothes get as many slots as the catalogue has items, the same count as for the player, so an
// index into one list fits the other.
void DressAsPartner(Engine::Object& root, const AthleteLook& base) {
    const Catalogue& catalogue = Catalogue::Shared();
    WardrobeSlots slots = WardrobeSlots::Full(0, ItemCount(catalogue, Catalogue::kClothes));
    // The partner keeps its own hair.
    OutfitChoices hair;
    hair.Hair = static_cast<int>(base.Hair);
    // This one entry is what `Hairs.front()` relies on below.
    slots.Hairs.push_back(hair);
    const Wardrobe wardrobe = BuildWardrobe(root, base, slots);
    // PartnerClothes is given only the clothes, so the hair has to be shown here.
    wardrobe.Hairs.front()->SetActive(true);
    root.AddComponent<Vond::Customisation::PartnerClothes>().clothes = Models(wardrobe.Clothes);
}

void DressAtRandom(Engine::Object& root, const AthleteLook& base) {
    // A handful of looks each, enough that two opponents rarely match.
    WardrobeSlots slots;
    for (int style = 0; style < static_cast<int>(HairStyle::Count); ++style) {
        for (int colour : {0, 3, 6}) {
            OutfitChoices c;
            c.Hair = style;
            // Adding the style shifts the colours from one style to the next: style 0 gets 0, 3
            // and 6, style 1 gets 1, 4 and 7. Clothes below use the same three colours for every
            // style.
            c.HairColour = colour + style;
            slots.Hairs.push_back(c);
        }
    }
    for (int style = 0; style < static_cast<int>(ClothesStyle::Count); ++style) {
        for (int colour : {2, 4, 8}) {
            OutfitChoices c;
            c.Clothes = style;
            c.ClothesColour = colour;
            slots.Clothes.push_back(c);
        }
    }
    slots.ArmPads = kPadCount;
    slots.LegPads = kPadCount;
    const Wardrobe wardrobe = BuildWardrobe(root, base, slots);
    auto& skin = root.AddComponent<Vond::Dunewave::RandomizeSkin>();
    skin.hairs = Models(wardrobe.Hairs);
    skin.legAccessory = Models(wardrobe.LegPads);
    skin.armAccessory = Models(wardrobe.ArmPads);
    root.AddComponent<Vond::Customisation::EnemyClothes>().clothes = Models(wardrobe.Clothes);
}

} // namespace Vond::Content
