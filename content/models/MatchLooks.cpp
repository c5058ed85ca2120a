#include "content/models/MatchLooks.hpp"

namespace Vond::Content {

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

AthleteLook PartnerLook() {
    AthleteLook look = PlayerLook();
    look.skin = SkinTone(4);
    look.hair = HairStyle::Short;
    look.hairColour = HairColour(0);
    look.hat = HatStyle::None;
    look.legPads = true;
    return look;
}

AthleteLook EnemyLook(int which) {
    AthleteLook look;
    look.skin = SkinTone(which == 1 ? 2 : 0);
    look.hair = which == 1 ? HairStyle::Bun : HairStyle::Spiky;
    look.hairColour = HairColour(which == 1 ? 6 : 5);
    look.shirtColour = ClothesColour(2);
    look.shortsColour = ClothesColour(7);
    look.hairClip = which == 1;
    if (which == 2) {
        look.hat = HatStyle::Cap;
        look.hatColour = ClothesColour(3);
    }
    return look;
}

} // namespace Vond::Content
