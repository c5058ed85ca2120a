/*
 * Looks up skin, hair and clothes colours in fixed tables of 0xRRGGBB values, passing each index
 * through Wrap so that an out-of-range number still lands on an entry.
 */
#include "content/preview/AthleteLook.hpp"

#include "engine/render/Material.hpp"

namespace Dunewave::Content {
namespace {

// The C++ remainder keeps the sign of the dividend, so adding count lifts negatives: -1 with count
// 6 gives -1, then 5, the last entry. The count must be positive.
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

} // namespace Dunewave::Content
