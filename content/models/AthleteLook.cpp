/*
 * Turns catalogue indices into the colours and styles of an AthleteLook. Skin, hair and clothes
 * indices go through Wrap, so negative or oversized ones still land in their tables, while a clip,
 * hat or pad index out of range means the piece is not worn.
 */
#include "content/models/AthleteLook.hpp"

#include "engine/render/Material.hpp"

namespace Vond::Content {
namespace {

// A C++ remainder keeps the sign of the dividend, so adding count lifts negatives: index -1 with
// count 10 gives -1, then 9. Count must be above zero.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

} // namespace

glm::vec4 SkinTone(int index) {
    static const unsigned tones[kSkinToneCount] = {0xF6D3B3, 0xEDB98A, 0xD19A6A,
                                                   0xB07850, 0x8A5A3B, 0x5E3B28};
    return Engine::Rgb(tones[Wrap(index, kSkinToneCount)]);
}

glm::vec4 HairColour(int index) {
    static const unsigned hair[kHairColourCount] = {0x2B1B12, 0x5A3520, 0x9A5B2E, 0xE2B768, 0xF3E3B5,
                                                    0xC0392B, 0x1E1E24, 0x7D8590, 0x3DA5D9, 0xE86AA6};
    return Engine::Rgb(hair[Wrap(index, kHairColourCount)]);
}

glm::vec4 ClothesColour(int index) {
    static const unsigned clothes[kClothesColourCount] = {0xF25C54, 0xFFB627, 0x2EC4B6, 0x3A86FF, 0x8338EC,
                                                          0xFF006E, 0x06D6A0, 0xFFFFFF, 0x22223B, 0xFB8500};
    return Engine::Rgb(clothes[Wrap(index, kClothesColourCount)]);
}

AthleteLook LookFromChoices(const OutfitChoices& c) {
    static const unsigned clips[kHairClipCount] = {0xFFD23F, 0xFF5D8F, 0x2EC4B6, 0xFFFFFF};
    static const unsigned pads[kPadCount] = {0xFFFFFF, 0x22223B, 0xFF8C1A};
    AthleteLook look;
    look.Skin = SkinTone(c.Skin);
    look.Hair = static_cast<HairStyle>(Wrap(c.Hair, static_cast<int>(HairStyle::Count)));
    look.HairColour = HairColour(c.HairColour);
    look.HairClip = c.HairClip >= 0 && c.HairClip < kHairClipCount;
    // The index may be -1 here, so the table is read only after the range check; otherwise
    // ClipColour keeps its default.
    if (look.HairClip) {
        look.ClipColour = Engine::Rgb(clips[c.HairClip]);
    }
    // Item 0 is a real hat but HatStyle 0 is None, hence the shift: item 0 gives Cap, item 2
    // Bandana.
    look.Hat = c.Hat >= 0 && c.Hat < kHatCount ? static_cast<HatStyle>(c.Hat + 1) : HatStyle::None;
    look.HatColour = ClothesColour(c.ClothesColour + 7); // white on most shirts, contrasting on white ones
    look.Clothes = static_cast<ClothesStyle>(Wrap(c.Clothes, static_cast<int>(ClothesStyle::Count)));
    look.ShirtColour = ClothesColour(c.ClothesColour);
    // Dark shorts under light tops and light shorts under dark ones.
    const glm::vec4 shirt = look.ShirtColour;
    look.ShortsColour =
        shirt.r * 0.3f + shirt.g * 0.59f + shirt.b * 0.11f > 0.45f ? ClothesColour(8) : ClothesColour(7);
    // Both pad slots share one colour and the arm item wins: arms -1 with legs 2 picks entry 2.
    // With neither worn, 0 keeps the lookup in range.
    const int pad = c.ArmPads >= 0 && c.ArmPads < kPadCount
                        ? c.ArmPads
                        : (c.LegPads >= 0 && c.LegPads < kPadCount ? c.LegPads : 0);
    look.ArmPads = c.ArmPads >= 0 && c.ArmPads < kPadCount;
    look.LegPads = c.LegPads >= 0 && c.LegPads < kPadCount;
    look.PadColour = Engine::Rgb(pads[pad]);
    return look;
}

} // namespace Vond::Content
