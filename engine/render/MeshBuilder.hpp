#pragma once
// Procedural primitives with vertex colours, the building blocks of every model
// in the game (no meshes are loaded from files). Sizes are metres; shapes are
// centred on the origin with y up unless a function says otherwise. Combine
// parts with Mesh::Append and a transform.

#include "engine/render/Mesh.hpp"

#include <functional>

namespace Engine::MeshBuilder {

inline constexpr glm::vec4 kWhite{1.0f};

// Axis-aligned box with flat faces (24 vertices).
Mesh Box(glm::vec3 size, glm::vec4 colour = kWhite);
// Box with edges rounded to `radius` (clamped to half the smallest side),
// `segments` grid cells per face side (at least 2).
Mesh RoundedBox(glm::vec3 size, float radius, int segments = 6, glm::vec4 colour = kWhite);
// UV sphere: `segments` around y (at least 3), `rings` from pole to pole (at least 2).
Mesh Sphere(float radius, int segments = 24, int rings = 16, glm::vec4 colour = kWhite);
// Ellipsoid: a sphere of radius 1 scaled by `radii`, with correct normals.
Mesh Ellipsoid(glm::vec3 radii, int segments = 24, int rings = 16, glm::vec4 colour = kWhite);
// Capsule along y: `height` is the full length including both caps (at least 2 × radius).
Mesh Capsule(float radius, float height, int segments = 16, int capRings = 6, glm::vec4 colour = kWhite);
// Frustum along y from -height/2 (bottom radius) to +height/2 (top radius),
// with flat caps where a radius is above zero. A top radius of 0 makes a cone.
Mesh Frustum(float bottomRadius, float topRadius, float height, int segments = 24, glm::vec4 colour = kWhite);
Mesh Cylinder(float radius, float height, int segments = 24, glm::vec4 colour = kWhite);
Mesh Cone(float radius, float height, int segments = 24, glm::vec4 colour = kWhite);
// Torus lying in the xz plane around the y axis.
Mesh Torus(float majorRadius, float minorRadius, int majorSegments = 32, int minorSegments = 12,
           glm::vec4 colour = kWhite);
// Flat annulus in the xz plane facing +y; colours at the inner and outer edge.
Mesh Ring(float innerRadius, float outerRadius, int segments, glm::vec4 innerColour, glm::vec4 outerColour);
// Flat disc in the xz plane facing +y, colour blending from centre to edge
// (a soft shadow is a dark centre with a transparent edge).
Mesh Disc(float radius, int segments, glm::vec4 centreColour, glm::vec4 edgeColour);
// Grid in the xz plane facing +y, `cellsX` × `cellsZ` cells; the colour of each
// vertex comes from `colourAt(x, z)` (local metres) when given.
Mesh PlaneGrid(float width, float depth, int cellsX, int cellsZ, glm::vec4 colour = kWhite,
               const std::function<glm::vec4(float x, float z)>& colourAt = {});
// Rectangle in the xy plane facing -z (toward a camera that looks along +z), uvs 0..1.
Mesh Quad(float width, float height, glm::vec4 colour = kWhite);

// Shorthands for part transforms.
glm::mat4 At(glm::vec3 position);
glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale = glm::vec3(1.0f));

} // namespace Engine::MeshBuilder
