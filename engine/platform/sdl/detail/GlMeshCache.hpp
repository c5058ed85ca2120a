#pragma once
// GPU copies of shared meshes, keyed by the mesh's address and refreshed when
// its version changes. Entries whose mesh has gone (weak pointer expired) or
// that were not drawn for a while are freed.

#include "engine/render/Mesh.hpp"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine::detail {

struct GlMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::weak_ptr<Mesh> source;
    std::uint64_t lastUsedFrame = 0;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded mesh, uploading or refreshing it first; null for an empty mesh.
    const GlMesh* Get(const MeshPtr& mesh, std::uint64_t frame);
    // Frees entries whose mesh is gone or unused for `maxIdleFrames`.
    void Collect(std::uint64_t frame, std::uint64_t maxIdleFrames = 300);
    std::size_t Size() const { return entries.size(); }

    // Interleaved layout shared with the lit shader: position, normal, colour, uv.
    static void Upload(GlMesh& gl, const Mesh& mesh);
    static void Free(GlMesh& gl);

private:
    std::unordered_map<const Mesh*, GlMesh> entries;
};

} // namespace Engine::detail
