#pragma once
// Small maths: remapping a value between ranges, and the nearest of a list of
// behaviours.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

namespace Vond::Utility {

class VondMath {
public:
    // Maps `currentValue` from [x1, y1] onto [x2, y2], clamped to the ends;
    // x2 when x1 == y1.
    static float Remap(float currentValue, float x1, float y1, float x2, float y2) {
        float t = x1 == y1 ? 0.0f : std::clamp((currentValue - x1) / (y1 - x1), 0.0f, 1.0f);
        return x2 + (y2 - x2) * t;
    }

    // The entry whose object is nearest to `position` (metres, world space); on a
    // tie the earlier entry wins. Null for an empty list.
    template <typename T> static T* FindClosest(glm::vec3 position, const std::vector<T*>& objects) {
        T* closest = nullptr;
        float best = 0.0f;
        for (T* candidate : objects) {
            float d = glm::distance(position, candidate->Owner().Position());
            if (!closest || d < best) {
                closest = candidate;
                best = d;
            }
        }
        return closest;
    }
};

} // namespace Vond::Utility
