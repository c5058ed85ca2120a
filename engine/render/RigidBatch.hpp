#pragma once
// Draws every MeshRenderer below its object (itself included) that shares a
// material in one draw call, each part still placed by its own object's world
// transform every frame: an athlete's two dozen limbs, the trajectory's dots, or
// the beach's props cost a handful of draws instead of one per part. On a
// software rasteriser each draw pays a fixed set-up on the main thread, so this
// is where most of that time goes.
//
// The parts' meshes are copied into one buffer per material when the set of
// parts or a mesh changes (showing or hiding a part is such a change), so put it
// on trees whose parts come and go rarely. Parts with a mirrored transform draw
// on their own. Renderers of a nested RigidBatch belong to the nearest one.

#include "engine/core/Component.hpp"

namespace Engine {

class RigidBatch : public Component {
public:
    RigidBatch() = default;
    bool enabled = true; // false: the parts draw one by one
    // Level of detail: a part farther than this many metres from the camera (to its own object)
    // draws a coarser copy of its mesh (MeshSimplifier) whose cells span about lowDetailAngle
    // radians from there (in steps of powers of two, so a part moving a little keeps its copy);
    // 0: never. A 50° view over 1920 px is 0.00045 radians a pixel.
    float lowDetailDistance = 0.0f;
    // Chosen for a picture kReferenceHeight pixels tall; a shorter one has larger pixels, and the
    // renderer widens the angle by the same factor so a cell keeps its size in pixels.
    float lowDetailAngle = 0.0015f;
    static constexpr float kReferenceHeight = 1920.0f;

    // The cell size in metres for a part `distance` metres away: lowDetailAngle × angleScale ×
    // distance rounded to 1 cm × a power of two; 0 when the part is not beyond lowDetailDistance.
    float CellAt(float distance, float angleScale = 1.0f) const;
    // The angle scale for a picture `pixelsTall` high: kReferenceHeight / pixelsTall, never below 1
    // (a taller picture keeps the reference cells) and at most 2 (beyond that a small part such as
    // the ball folds into a few faces and loses its highlight).
    static float AngleScaleFor(int pixelsTall);
};

} // namespace Engine
