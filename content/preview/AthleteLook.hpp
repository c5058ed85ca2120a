#pragma once
// What one athlete wears and looks like: skin, hair, clothes and the optional
// outfit pieces. Colours are RGBA 0..1.

#include <glm/glm.hpp>

namespace Dunewave::Content {

enum class HairStyle : int { Short = 0, Ponytail = 1, Bun = 2, Spiky = 3, Long = 4, Count = 5 };
enum class HatStyle : int { None = 0, Cap = 1, Visor = 2, Bandana = 3 };

struct AthleteLook {
    glm::vec4 skin{0.93f, 0.74f, 0.58f, 1.0f};
    HairStyle hair = HairStyle::Short;
    glm::vec4 hairColour{0.25f, 0.16f, 0.09f, 1.0f};
    glm::vec4 shirtColour{0.97f, 0.36f, 0.33f, 1.0f};
    glm::vec4 shortsColour{0.14f, 0.22f, 0.42f, 1.0f};
    HatStyle hat = HatStyle::None;
    glm::vec4 hatColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool hairClip = false;
    glm::vec4 clipColour{1.0f, 0.82f, 0.25f, 1.0f};
    bool armPads = false;
    bool legPads = false;
    glm::vec4 padColour{1.0f, 1.0f, 1.0f, 1.0f};
    float height = 1.0f; // scale of the whole figure, about 2.1 m tall at 1
};

// A few skin tones, hair and clothes colours to draw looks from.
inline constexpr int kSkinToneCount = 6;
glm::vec4 SkinTone(int index);
inline constexpr int kHairColourCount = 10;
glm::vec4 HairColour(int index);
inline constexpr int kClothesColourCount = 10;
glm::vec4 ClothesColour(int index);

} // namespace Dunewave::Content
