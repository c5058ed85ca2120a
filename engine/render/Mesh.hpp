#pragma once
// Triangle geometry in an object's local space (metres): positions, unit
// normals, per-vertex colours (RGBA 0..1 as displayed) and texture coordinates.
// Meshes are shared between renderers through std::shared_ptr; a renderer back
// end re-uploads one whenever its Version() changes.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colours;
    std::vector<glm::vec2> uvs;
    // Three per triangle, wound so that (b - a) x (c - a) points out of the surface.
    std::vector<std::uint32_t> indices;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Axis-aligned bounds of the positions; zero size for an empty mesh.
    Bounds ComputeBounds() const;
    // Fills missing normals, colours (white) and uvs (zero) so every array has
    // one entry per vertex, and drops triangles that index past the end.
    void Sanitise();
    // Appends `other`, transformed by `transform` (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
    // Multiplies every vertex colour by `tint`.
    void Tint(glm::vec4 tint);
    // Call after editing the arrays so back ends upload the new data.
    void MarkChanged() { ++version; }
    std::uint64_t Version() const { return version; }

private:
    std::uint64_t version = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine
