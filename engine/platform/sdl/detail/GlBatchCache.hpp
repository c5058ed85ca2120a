#pragma once
// GPU buffers of RigidBatch groups: the meshes of a group's parts copied into one
// buffer, each vertex carrying its part's index (attribute 4), which picks that
// part's world matrix from the lit program's uBones array. A buffer is rebuilt
// when its parts, their meshes or the meshes' versions change, and freed when it
// has not been drawn for a while.

#include "engine/render/Mesh.hpp"

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine::detail {

struct GlBatch {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::vector<std::weak_ptr<Mesh>> meshes; // the parts' meshes, in part order
    std::vector<std::uint64_t> versions;
    std::uint64_t lastUsedFrame = 0;
};

class GlBatchCache {
public:
    GlBatchCache() = default;
    ~GlBatchCache();
    GlBatchCache(const GlBatchCache&) = delete;
    GlBatchCache& operator=(const GlBatchCache&) = delete;

    // The buffer of the group named by (owner, material, chunk) drawing `meshes` (one per part, in the
    // order of the bone matrices), built or rebuilt first when they changed; null when it has no triangles.
    const GlBatch* Get(const void* owner, const void* material, int chunk, const std::vector<MeshPtr>& meshes,
                       std::uint64_t frame);
    // Frees buffers unused for `maxIdleFrames` or whose meshes are gone.
    void Collect(std::uint64_t frame, std::uint64_t maxIdleFrames = 300);
    std::size_t Size() const { return entries.size(); }

private:
    using Key = std::tuple<const void*, const void*, int>;
    static void Upload(GlBatch& gl, const std::vector<MeshPtr>& meshes);
    static void Free(GlBatch& gl);
    std::map<Key, GlBatch> entries;
};

} // namespace Engine::detail
