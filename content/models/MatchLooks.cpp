/*
 * Default outfits as plain values: each call returns a fresh AthleteLook that the caller may alter
 * without touching anyone else's.
 */
#include "content/models/MatchLooks.hpp"

namespace Vond::Content {

AthleteLook PlayerLook() {
    AthleteLook look;
    look.Skin = SkinTone(1);
    look.Hair = HairStyle::Ponytail;
    look.HairColour = HairColour(3);
    look.ShirtColour = ClothesColour(1);
    look.ShortsColour = ClothesColour(8);
    look.Hat = HatStyle::Visor;
    look.HatColour = ClothesColour(7);
    look.ArmPads = true;
    return look;
}

AthleteLook PartnerLook() {
    // Starts from the player's look, so shirt, shorts and arm pads match and a change to them
    // there carries over here.
    AthleteLook look = PlayerLook();
    look.Skin = SkinTone(4);
    look.Hair = HairStyle::Short;
    look.HairColour = HairColour(0);
    look.Hat = HatStyle::None;
    look.LegPads = true;
    return look;
}

// Any number but 1 gets the spiky hair, but only 2 gets the cap.
AthleteLook EnemyLook(int which) {
    AthleteLook look;
    look.Skin = SkinTone(which == 1 ? 2 : 0);
    look.Hair = which == 1 ? HairStyle::Bun : HairStyle::Spiky;
    look.HairColour = HairColour(which == 1 ? 6 : 5);
    look.ShirtColour = ClothesColour(2);
    look.ShortsColour = ClothesColour(7);
    look.HairClip = which == 1;
    if (which == 2) {
        look.Hat = HatStyle::Cap;
        look.HatColour = ClothesColour(3);
    }
    return look;
}

} // namespace Vond::Content
