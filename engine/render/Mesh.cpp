/*
 * Measures, repairs, merges and recolours triangle geometry held in parallel arrays, where entry i
 * of each array describes vertex i and the indices refer to those entries. The methods that edit
 * the arrays finish with MarkChanged, so a renderer sees a new version and uploads the mesh again.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>

namespace Engine {

Bounds Mesh::ComputeBounds() const {
    Bounds b;
    if (positions.empty()) {
        return b;
    }
    // Starting from a real vertex keeps the origin out of the box: points at x 2 and 5 give 2..5,
    // not 0..5.
    b.min = b.max = positions.front();
    for (const glm::vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void Mesh::Sanitise() {
    const std::size_t n = positions.size();
    // Resizing also cuts entries beyond the vertex count; existing ones stay as they are.
    normals.resize(n, glm::vec3(0.0f, 1.0f, 0.0f));
    colours.resize(n, glm::vec4(1.0f));
    uvs.resize(n, glm::vec2(0.0f));
    // Rounds down to whole triangles: 8 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n) {
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    indices = std::move(kept);
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, but
    // not unit length, hence the division below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        const glm::vec3 n = i < other.normals.size() ? other.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 tn = normalMatrix * n;
        const float len = glm::length(tn);
        normals.push_back(len > 1e-6f ? tn / len : glm::vec3(0.0f, 1.0f, 0.0f));
        colours.push_back(i < other.colours.size() ? other.colours[i] : glm::vec4(1.0f));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
    }
    // A mirroring transform turns triangles inside out; flip their winding back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    // The other mesh's indices count from its own first vertex, so each is shifted by the vertices
    // already here.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        if (mirrored) {
            indices.insert(indices.end(), {base + other.indices[i], base + other.indices[i + 2],
                                           base + other.indices[i + 1]});
        } else {
            indices.insert(indices.end(), {base + other.indices[i], base + other.indices[i + 1],
                                           base + other.indices[i + 2]});
        }
    }
    MarkChanged();
}

void Mesh::Tint(glm::vec4 tint) {
    for (glm::vec4& c : colours) {
        c *= tint;
    }
    MarkChanged();
}

} // namespace Engine
