/*
 * Turns a part's distance and the picture height into a mesh simplification cell size.
 */
#include "engine/render/RigidBatch.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

float RigidBatch::CellAt(float distance, float angleScale) const {
    if (!(lowDetailDistance > 0.0f) || !(distance > lowDetailDistance) || !(lowDetailAngle > 0.0f)) {
        return 0.0f;
    }
    const float scale = angleScale > 0.0f ? angleScale : 1.0f;
    const float centimetres = lowDetailAngle * scale * distance / 0.01f;
    // At 20 m with 0.0015 radians and scale 1, 3 cm has log2 of about 1.58, which rounds to 2: a 4
    // cm cell.
    return 0.01f * std::exp2(std::round(std::log2(std::fmax(centimetres, 1.0f))));
}

float RigidBatch::AngleScaleFor(int pixelsTall) {
    if (pixelsTall <= 0) {
        return 1.0f;
    }
    return std::clamp(kReferenceHeight / static_cast<float>(pixelsTall), 1.0f, 2.0f);
}

} // namespace Engine
