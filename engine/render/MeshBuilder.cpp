/*
 * Builds triangle meshes for simple solids and flat shapes, centred on the origin, with normals,
 * colours and texture coordinates filled in. Most shapes are a grid of vertices bent into place:
 * Lattice calls back with u and v, the callback adds one vertex through AddVertex, and Lattice
 * then joins the grid into triangles. The costlier solids have a private Made function that does
 * the building and a public one, at the end, that goes through Remembered; Sphere, Cylinder and
 * Cone reach that store through Ellipsoid and Frustum. The two At functions make the matrices that
 * place a shape when it is appended to another mesh.
 */
#include "engine/render/MeshBuilder.hpp"

#include "engine/core/VMath.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <map>
#include <mutex>
#include <vector>

namespace Engine::MeshBuilder {
namespace {

constexpr float kPi = 3.14159265358979f;

// Every athlete, palm and level load asks for the same shapes again: each
// distinct one is built once per process and copied after that. Keys are the
// arguments' bits, so a NaN argument is still a valid key.
template <typename Build> Mesh Remembered(std::initializer_list<float> arguments, Build&& build) {
    constexpr std::size_t kMaxShapes = 1024; // per call site; more distinct ones are built every time
    // Each call site passes its own lambda type, so each gets its own instance of this template,
    // with a separate lock and map. That is why a key needs no shape name: a capsule and a torus
    // with equal numbers never meet in one map.
    static std::mutex lock;
    static std::map<std::vector<std::uint32_t>, Mesh> made;
    std::vector<std::uint32_t> key;
    key.reserve(arguments.size());
    for (float a : arguments) {
        key.push_back(std::bit_cast<std::uint32_t>(a));
    }
    {
        // The stored mesh is copied into the return value while the lock is still held, so no
        // insertion runs during the copy, and callers may edit what they get without touching the
        // stored one.
        std::lock_guard hold(lock);
        if (auto it = made.find(key); it != made.end()) {
            return it->second;
        }
    }
    // Built with the lock released, so a slow shape does not hold up other threads. Two threads
    // may then build the same shape at once; emplace keeps the first and ignores the second, and
    // both callers get equal meshes.
    Mesh mesh = build();
    std::lock_guard hold(lock);
    if (made.size() < kMaxShapes) {
        made.emplace(std::move(key), mesh);
    }
    return mesh;
}

// Lets whole-number arguments join a float key. The conversion is exact up to 16777216, so
// different counts below that never share a key.
float F(int value) {
    return static_cast<float>(value);
}

// Grows all four vertex arrays together, which keeps them the same length, and returns the new
// vertex's index for use in triangles.
std::uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec4 c, glm::vec2 uv = glm::vec2(0.0f)) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.colours.push_back(c);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// The corners go round the edge of the quad; the two triangles share the diagonal from a to c.
void AddQuadIndices(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // (b - a) x (c - a) points out of the front face.
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A (cols+1) × (rows+1) vertex lattice from `vertex(u, v)` with u, v in 0..1,
// stitched so that (du x dv) is the outward side.
template <typename F> void Lattice(Mesh& m, int cols, int rows, F&& vertex) {
    // The callback must add exactly one vertex per call, because the indices below are worked out
    // from this starting count and not from what it returns. Both cols and rows must be at least
    // 1, or the divisions yield NaN; callers clamp them first.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            vertex(static_cast<float>(i) / static_cast<float>(cols),
                   static_cast<float>(j) / static_cast<float>(rows));
        }
    }
    // A row holds one vertex more than it has cells. With 2 columns and 1 row the stride is 3, and
    // the first cell joins vertices 0, 1, 4, 3. On closed shapes the last column repeats the first
    // one's positions with u at 1, so a texture does not run backwards across the seam.
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            AddQuadIndices(m, a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

} // namespace

// Each face gets four vertices of its own, 24 in all, since a corner shared between faces could
// hold only one normal and the edges would no longer look sharp.
Mesh Box(glm::vec3 size, glm::vec4 colour) {
    Mesh m;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes spanning the face, ordered so u × v = n.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
        const glm::vec3 v = glm::cross(n, u);
        // The axes may point either way, so the half extents are taken as absolute values. For
        // size (2, 4, 6) the +x face has its centre at (1, 0, 0), hu (0, 0, 3) and hv (0, -2, 0).
        const glm::vec3 c = n * h;
        const glm::vec3 hu = u * glm::abs(glm::dot(u, h));
        const glm::vec3 hv = v * glm::abs(glm::dot(glm::abs(v), h));
        const std::uint32_t a = AddVertex(m, c - hu - hv, n, colour, {0, 0});
        const std::uint32_t b = AddVertex(m, c + hu - hv, n, colour, {1, 0});
        const std::uint32_t d = AddVertex(m, c + hu + hv, n, colour, {1, 1});
        const std::uint32_t e = AddVertex(m, c - hu + hv, n, colour, {0, 1});
        AddQuadIndices(m, a, b, d, e);
    }
    return m;
}

static Mesh MadeRoundedBox(glm::vec3 size, float radius, int segments, glm::vec4 colour) {
    Mesh m;
    segments = std::max(segments, 2);
    const glm::vec3 h = size * 0.5f;
    // A radius above the smallest half extent would make the inner box negative and break the
    // clamp to it below. Sizes must not be negative, as std::clamp needs its lower bound to be no
    // higher than its upper.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - glm::vec3(radius);
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
        const glm::vec3 v = glm::cross(n, u);
        Lattice(m, segments, segments, [&](float s, float t) {
            // A point on the sharp box face, pulled onto the rounded shell: the
            // nearest point of the inner box plus the radius along the way out.
            const glm::vec3 p = n * h + u * glm::abs(glm::dot(u, h)) * (2.0f * s - 1.0f) +
                                v * glm::abs(glm::dot(v, h)) * (2.0f * t - 1.0f);
            // Over the flat part of a face only the outward axis is clamped, so the direction is
            // the face normal; near edges and corners it tilts. For size 2 and radius 0.25 the
            // corner (1, 1, 1) has its core at 0.75 on each axis and ends at about 0.894.
            // Neighbouring faces start from the same point on their common edge, so position and
            // normal agree there.
            const glm::vec3 core = glm::clamp(p, -inner, inner);
            glm::vec3 dir = p - core;
            const float len = glm::length(dir);
            // With radius 0 the point is its own core and has no direction; the face normal then
            // gives a plain sharp box.
            dir = len > 1e-6f ? dir / len : n;
            AddVertex(m, core + dir * radius, dir, colour, {s, t});
        });
    }
    return m;
}

static Mesh MadeEllipsoid(glm::vec3 radii, int segments, int rings, glm::vec4 colour) {
    Mesh m;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Lattice(m, segments, rings, [&](float s, float t) {
        const float theta = s * 2.0f * kPi; // around y
        const float phi = t * kPi;          // from the bottom pole up
        // Exact poles, so the pole triangles collapse cleanly instead of flipping by rounding.
        const float ring = t <= 0.0f || t >= 1.0f ? 0.0f : std::sin(phi);
        const glm::vec3 unit(ring * std::sin(theta), -std::cos(phi), ring * std::cos(theta));
        // Dividing by the radii once more gives the true normal of a stretched sphere, which leans
        // toward the shorter axes. If the result has no positive length, as with NaN, the next
        // line uses the unstretched direction.
        const glm::vec3 n = Math::Normalize(unit / radii);
        AddVertex(m, unit * radii, glm::length(n) > 0.0f ? n : unit, colour, {s, t});
    });
    return m;
}

Mesh Sphere(float radius, int segments, int rings, glm::vec4 colour) {
    return Ellipsoid(glm::vec3(radius), segments, rings, colour);
}

static Mesh MadeCapsule(float radius, float height, int segments, int capRings, glm::vec4 colour) {
    Mesh m;
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // The height includes both caps: radius 0.5 and height 2 put the cap centres at y -0.5 and 0.5
    // and the tips at -1 and 1. A height below twice the radius leaves no straight part, and the
    // result is a sphere taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // One lattice over a profile: bottom cap, straight side, top cap.
    const int rows = capRings * 2 + 1;
    Lattice(m, segments, rows, [&](float s, float t) {
        const float theta = s * 2.0f * kPi;
        // Recovers the row number from t. Rounding matters, since the division and multiplication
        // may land just below the whole number and plain truncation would pick the row before.
        const int row = static_cast<int>(std::lround(t * static_cast<float>(rows)));
        float phi;
        float offset;
        // The equator appears twice, once at the end of each cap. With 4 cap rings, rows 4 and 5
        // have the same angle but opposite offsets, and the cells between them form the straight
        // side.
        if (row <= capRings) {
            phi = static_cast<float>(row) / static_cast<float>(capRings) * kPi * 0.5f;
            offset = -half;
        } else {
            phi = kPi * 0.5f +
                  static_cast<float>(row - capRings - 1) / static_cast<float>(capRings) * kPi * 0.5f;
            offset = half;
        }
        const float ring = row == 0 || row == rows ? 0.0f : std::sin(phi);
        const glm::vec3 n(ring * std::sin(theta), -std::cos(phi), ring * std::cos(theta));
        AddVertex(m, n * radius + glm::vec3(0.0f, offset, 0.0f), n, colour, {s, t});
    });
    return m;
}

static Mesh MadeFrustum(float bottomRadius, float topRadius, float height, int segments, glm::vec4 colour) {
    Mesh m;
    segments = std::max(segments, 3);
    const float hy = height * 0.5f;
    // How far the side normal tips up: radii 1 and 0 over height 1 give slope 1, a normal at 45
    // degrees. Equal radii give 0, so a cylinder's normals stay level. The lower limit on height
    // avoids dividing by zero.
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    Lattice(m, segments, 1, [&](float s, float t) {
        const float theta = s * 2.0f * kPi;
        const float r = bottomRadius + (topRadius - bottomRadius) * t;
        const glm::vec3 radial(std::sin(theta), 0.0f, std::cos(theta));
        const glm::vec3 n = glm::normalize(radial + glm::vec3(0.0f, slope, 0.0f));
        AddVertex(m, radial * r + glm::vec3(0.0f, -hy + height * t, 0.0f), n, colour, {s, t});
    });
    // Caps have their own rim vertices because their normals point along y while the side's point
    // outward. A radius of 0, such as a cone's tip, needs no cap.
    auto cap = [&](float r, float y, float ny) {
        if (r <= 0.0f) {
            return;
        }
        const glm::vec3 n(0.0f, ny, 0.0f);
        const std::uint32_t centre = AddVertex(m, {0.0f, y, 0.0f}, n, colour, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            const float theta = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * kPi;
            AddVertex(m, {std::sin(theta) * r, y, std::cos(theta) * r}, n, colour);
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
            // Rim angles run from +z toward +x, which is the upward winding; the bottom cap swaps
            // two corners to face down.
            if (ny > 0.0f) {
                m.indices.insert(m.indices.end(), {centre, a, a + 1});
            } else {
                m.indices.insert(m.indices.end(), {centre, a + 1, a});
            }
        }
    };
    cap(bottomRadius, -hy, -1.0f);
    cap(topRadius, hy, 1.0f);
    return m;
}

Mesh Cylinder(float radius, float height, int segments, glm::vec4 colour) {
    return Frustum(radius, radius, height, segments, colour);
}

Mesh Cone(float radius, float height, int segments, glm::vec4 colour) {
    return Frustum(radius, 0.0f, height, segments, colour);
}

static Mesh MadeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
                      glm::vec4 colour) {
    Mesh m;
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    Lattice(m, majorSegments, minorSegments, [&](float s, float t) {
        const float theta = s * 2.0f * kPi;
        const float phi = t * 2.0f * kPi;
        const glm::vec3 radial(std::sin(theta), 0.0f, std::cos(theta));
        // Runs around the tube, starting at the outer edge and turning up first. Radii 1 and 0.25
        // give a ring reaching from 0.75 to 1.25 from the axis.
        const glm::vec3 n = radial * std::cos(phi) + glm::vec3(0.0f, std::sin(phi), 0.0f);
        AddVertex(m, radial * majorRadius + n * minorRadius, n, colour, {s, t});
    });
    return m;
}

Mesh Ring(float innerRadius, float outerRadius, int segments, glm::vec4 innerColour, glm::vec4 outerColour) {
    Mesh m;
    segments = std::max(segments, 3);
    Lattice(m, segments, 1, [&](float s, float t) {
        const float theta = s * 2.0f * kPi;
        // The first row is the outer edge, so v runs inward and the lattice faces up; running
        // outward would turn the ring face down.
        const float r = innerRadius + (outerRadius - innerRadius) * (1.0f - t);
        const glm::vec4 c = t < 0.5f ? outerColour : innerColour;
        AddVertex(m, {std::sin(theta) * r, 0.0f, std::cos(theta) * r}, {0, 1, 0}, c, {s, t});
    });
    return m;
}

Mesh Disc(float radius, int segments, glm::vec4 centreColour, glm::vec4 edgeColour) {
    Mesh m;
    segments = std::max(segments, 3);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const std::uint32_t centre = AddVertex(m, glm::vec3(0.0f), up, centreColour, {0.5f, 0.5f});
    // One rim vertex more than segments, the last at the first one's position, so the triangle
    // loop never has to wrap: 3 segments use rim vertices 1 to 4.
    for (int i = 0; i <= segments; ++i) {
        const float theta = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * kPi;
        AddVertex(m, {std::sin(theta) * radius, 0.0f, std::cos(theta) * radius}, up, edgeColour);
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
        m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
    return m;
}

Mesh PlaneGrid(float width, float depth, int cellsX, int cellsZ, glm::vec4 colour,
               const std::function<glm::vec4(float, float)>& colourAt) {
    Mesh m;
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    // Rows run toward -z so that the lattice winding faces +y.
    Lattice(m, cellsX, cellsZ, [&](float s, float t) {
        const float x = (s - 0.5f) * width;
        const float z = (0.5f - t) * depth;
        // The callback, when there is one, replaces the plain colour and is called once per vertex
        // with local x and z. A width of 10 in 5 cells samples x at -5, -3, -1, 1, 3 and 5.
        AddVertex(m, {x, 0.0f, z}, {0, 1, 0}, colourAt ? colourAt(x, z) : colour, {s, t});
    });
    return m;
}

Mesh Quad(float width, float height, glm::vec4 colour) {
    Mesh m;
    // Faces -z: going bottom-left, top-left, top-right winds the triangles to match this normal.
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    const float hx = width * 0.5f;
    const float hy = height * 0.5f;
    const std::uint32_t a = AddVertex(m, {-hx, -hy, 0.0f}, n, colour, {0, 0});
    const std::uint32_t b = AddVertex(m, {-hx, hy, 0.0f}, n, colour, {0, 1});
    const std::uint32_t c = AddVertex(m, {hx, hy, 0.0f}, n, colour, {1, 1});
    const std::uint32_t d = AddVertex(m, {hx, -hy, 0.0f}, n, colour, {1, 0});
    AddQuadIndices(m, a, b, c, d);
    return m;
}

glm::mat4 At(glm::vec3 position) {
    return glm::translate(glm::mat4(1.0f), position);
}

glm::mat4 At(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    // Applied right to left: scale, then rotation, then move. Without rotation, scale 2 and
    // position (0, 1, 0) take (1, 0, 0) to (2, 1, 0). A scale with one negative axis mirrors the
    // shape, which Mesh::Append answers by flipping the winding.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Math::Euler(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

// Any argument that changes the mesh must be in the key, or a call could be handed a shape made
// for other values. Colour counts, as it is stored in the vertices, so each new colour takes
// another of the limited places.
Mesh RoundedBox(glm::vec3 size, float radius, int segments, glm::vec4 colour) {
    return Remembered({size.x, size.y, size.z, radius, F(segments), colour.r, colour.g, colour.b, colour.a},
                      [&] { return MadeRoundedBox(size, radius, segments, colour); });
}

// Keys hold the arguments as given, before clamping: 2 and 3 segments yield the same mesh but are
// stored apart.
Mesh Ellipsoid(glm::vec3 radii, int segments, int rings, glm::vec4 colour) {
    return Remembered(
        {radii.x, radii.y, radii.z, F(segments), F(rings), colour.r, colour.g, colour.b, colour.a},
        [&] { return MadeEllipsoid(radii, segments, rings, colour); });
}

Mesh Capsule(float radius, float height, int segments, int capRings, glm::vec4 colour) {
    return Remembered({radius, height, F(segments), F(capRings), colour.r, colour.g, colour.b, colour.a},
                      [&] { return MadeCapsule(radius, height, segments, capRings, colour); });
}

Mesh Frustum(float bottomRadius, float topRadius, float height, int segments, glm::vec4 colour) {
    return Remembered({bottomRadius, topRadius, height, F(segments), colour.r, colour.g, colour.b, colour.a},
                      [&] { return MadeFrustum(bottomRadius, topRadius, height, segments, colour); });
}

Mesh Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments, glm::vec4 colour) {
    return Remembered(
        {majorRadius, minorRadius, F(majorSegments), F(minorSegments), colour.r, colour.g, colour.b,
         colour.a},
        [&] { return MadeTorus(majorRadius, minorRadius, majorSegments, minorSegments, colour); });
}

} // namespace Engine::MeshBuilder
