#pragma once
// What one athlete wears and looks like: skin, hair, clothes and the optional
// outfit pieces. Colours are RGBA 0..1.

#include <glm/glm.hpp>

namespace Vond::Content {

enum class HairStyle : int { Short = 0, Ponytail = 1, Bun = 2, Spiky = 3, Long = 4, Count = 5 };
enum class HatStyle : int { None = 0, Cap = 1, Visor = 2, Bandana = 3 };
// Tops: sleeveless, short sleeves, a sports jersey with a collar and side
// stripes, and a long-sleeved rash guard.
enum class ClothesStyle : int { Tank = 0, Tee = 1, Jersey = 2, RashGuard = 3, Count = 4 };

struct AthleteLook {
    glm::vec4 Skin{0.93f, 0.74f, 0.58f, 1.0f};
    HairStyle Hair = HairStyle::Short;
    glm::vec4 HairColour{0.25f, 0.16f, 0.09f, 1.0f};
    glm::vec4 ShirtColour{0.97f, 0.36f, 0.33f, 1.0f};
    glm::vec4 ShortsColour{0.14f, 0.22f, 0.42f, 1.0f};
    ClothesStyle Clothes = ClothesStyle::Tank;
    HatStyle Hat = HatStyle::None;
    glm::vec4 HatColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool HairClip = false;
    glm::vec4 ClipColour{1.0f, 0.82f, 0.25f, 1.0f};
    bool ArmPads = false;
    bool LegPads = false;
    glm::vec4 PadColour{1.0f, 1.0f, 1.0f, 1.0f};
    float Height = 1.0f; // scale of the whole figure, about 2.1 m tall at 1
};

// A few skin tones, hair and clothes colours to draw looks from.
inline constexpr int kSkinToneCount = 6;
glm::vec4 SkinTone(int index);
inline constexpr int kHairColourCount = 10;
glm::vec4 HairColour(int index);
inline constexpr int kClothesColourCount = 10;
glm::vec4 ClothesColour(int index);

// The shop's choices as catalogue indices: item index per slot (−1 = nothing
// worn) and colour index per colour slot. Hair and clothes come as style ×
// colour, ten colours each.
struct OutfitChoices {
    int Skin = 0;
    int Hair = 0; // HairStyle
    int HairColour = 0;
    int HairClip = -1; // clip colour items
    int Hat = -1;      // HatStyle − 1
    int Clothes = 0;   // ClothesStyle
    int ClothesColour = 0;
    int ArmPads = -1; // pad colour items
    int LegPads = -1;
};
inline constexpr int kHairClipCount = 4;
inline constexpr int kHatCount = 3;
inline constexpr int kPadCount = 3;

// The look those choices give; out-of-range indices wrap (colours) or clamp to
// nothing (items), so a damaged save never breaks an athlete.
AthleteLook LookFromChoices(const OutfitChoices& choices);

} // namespace Vond::Content
