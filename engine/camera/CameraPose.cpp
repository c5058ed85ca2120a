/*
 * Blends two poses part by part with the same t: fields of view 60 and 40 at 0.5 give 50.
 */
#include "engine/camera/CameraPose.hpp"

#include "engine/core/VMath.hpp"

namespace Engine {

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    return {Math::Lerp(from.position, to.position, t), Math::Slerp(from.rotation, to.rotation, t),
            Math::Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace Engine
