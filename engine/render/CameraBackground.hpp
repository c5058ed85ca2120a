#pragma once
// The sky behind everything a camera sees: put it on the camera's object. The
// renderer paints a vertical gradient from the material's "_BottomColor" at the
// horizon to its "_TopColor" at the top of the screen, and fades distant
// surfaces toward the horizon colour. Game code animates the two colours on
// the shared material (the sky palette cycle).

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"

namespace Engine {

class CameraBackground : public Component {
public:
    CameraBackground() = default;
    explicit CameraBackground(MaterialPtr material) : material(std::move(material)) {}

    MaterialPtr material;
    // Fog: none nearer than `fogStart`, full horizon colour at `fogEnd` (metres from the camera).
    float fogStart = 25.0f;
    float fogEnd = 160.0f;
    float fogMax = 0.85f; // 0..1, how far the farthest surfaces fade
};

} // namespace Engine
