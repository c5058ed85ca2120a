/*
 * Composes the two default looks from the palette functions, changing only some fields and leaving
 * the others at AthleteLook's defaults.
 */
#include "content/preview/PlayerPairLooks.hpp"

namespace Dunewave::Content {

AthleteLook PlayerLook() {
    AthleteLook look;
    look.skin = SkinTone(1);
    look.hair = HairStyle::Ponytail;
    look.hairColour = HairColour(3);
    look.shirtColour = ClothesColour(1);
    look.shortsColour = ClothesColour(8);
    look.hat = HatStyle::Visor;
    look.hatColour = ClothesColour(7);
    look.armPads = true;
    return look;
}

// Starts from the player's look, so the shirt, shorts and arm pads set there dress both athletes.
AthleteLook PartnerLook() {
    AthleteLook look = PlayerLook();
    look.skin = SkinTone(4);
    look.hair = HairStyle::Short;
    look.hairColour = HairColour(0);
    look.hat = HatStyle::None;
    look.legPads = true;
    return look;
}

} // namespace Dunewave::Content
