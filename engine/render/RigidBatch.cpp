#include "engine/render/RigidBatch.hpp"

#include <cmath>

namespace Engine {

float RigidBatch::CellAt(float distance) const {
    if (!(lowDetailDistance > 0.0f) || !(distance > lowDetailDistance) || !(lowDetailAngle > 0.0f)) {
        return 0.0f;
    }
    const float centimetres = lowDetailAngle * distance / 0.01f;
    return 0.01f * std::exp2(std::round(std::log2(std::fmax(centimetres, 1.0f))));
}

} // namespace Engine
