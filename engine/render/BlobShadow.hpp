#pragma once
// A soft dark disc on the ground under its object: darkest and widest while the
// object touches the ground, fading and shrinking as it rises. A cheap stand-in
// for real shadows that keeps the ball's landing spot readable.

#include "engine/core/Component.hpp"

#include <algorithm>

namespace Engine {

class BlobShadow : public Component {
public:
    BlobShadow() = default;
    explicit BlobShadow(float radius, float opacity = 0.45f) : radius(radius), opacity(opacity) {}

    float radius = 0.35f;      // metres, at ground contact
    float opacity = 0.45f;     // 0..1, at ground contact
    float fadeHeight = 6.0f;   // metres above the ground where the shadow has faded out
    float minScale = 0.45f;    // share of `radius` left at `fadeHeight`
    float groundHeight = 0.0f; // world y of the ground the shadow lies on
    bool enabled = true;

    // Opacity and radius for an object whose origin is `height` metres above the ground.
    float OpacityAt(float height) const { return opacity * (1.0f - Rise(height)); }
    float RadiusAt(float height) const { return radius * (1.0f - (1.0f - minScale) * Rise(height)); }

private:
    float Rise(float height) const {
        return fadeHeight > 0.0f ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    }
};

} // namespace Engine
