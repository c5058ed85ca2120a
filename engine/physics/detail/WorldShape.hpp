#pragma once
// A collider's shape resolved into world space, and the geometry the physics
// step needs on it: overlap, sphere contact, ray intersection.

#include <glm/glm.hpp>

namespace Engine::detail {

enum class ShapeKind { Sphere, Box, Capsule, Plane };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.0f}; // sphere, box and capsule centre; a point on a plane
    glm::vec3 axis[3]{
        {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};       // box axes; axis[1] is a capsule's spine, a plane's normal
    glm::vec3 half{0.0f};                       // box half extents, metres
    float radius = 0.0f;                        // sphere and capsule
    float halfSegment = 0.0f;                   // capsule: half the length of its inner segment
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f}; // world bounds; a plane's are endless
};

struct Contact {
    glm::vec3 normal{0.0f, 1.0f, 0.0f}; // unit, from the other shape toward the sphere
    float depth = 0.0f;                 // metres of overlap along the normal
};

void ComputeBounds(WorldShape& s);
bool BoundsOverlap(const WorldShape& a, const WorldShape& b);
bool Overlap(const WorldShape& a, const WorldShape& b);
// Contact of a sphere with any shape; false when they do not touch.
bool SphereContact(const WorldShape& sphere, const WorldShape& other, Contact& out);
// Nearest entry of the ray into the shape within maxDistance; a ray starting
// inside a solid shape does not hit it. `direction` must be unit length.
bool RayIntersect(const WorldShape& s, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                  float& distance, glm::vec3& normal);

} // namespace Engine::detail
