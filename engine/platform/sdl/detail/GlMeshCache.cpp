/*
 * Keeps one set of GPU buffers per mesh and hands it out for drawing. Get finds or creates the
 * entry, uploads when it is new or its version is out of date, and stamps it with the current
 * frame number. Collect later uses that stamp and the weak pointer to decide what to free. The
 * cache does not keep a mesh alive. Uploading and freeing call GL, so they belong on the thread
 * that has the context.
 */
#include "engine/platform/sdl/detail/GlMeshCache.hpp"

#include <vector>

namespace Engine::detail {
namespace {

// Twelve tightly packed floats, 48 bytes, with the members at offsets 0, 12, 24 and 40. The
// attribute pointers in Upload take their offsets from here, but their component counts are
// written by hand and must follow any change.
struct Vertex {
    float position[3];
    float normal[3];
    float colour[4];
    float uv[2];
};

} // namespace

// The GL context must still be current here if the cache holds uploaded meshes.
GlMeshCache::~GlMeshCache() {
    for (auto& [key, gl] : entries) {
        Free(gl);
    }
}

// Fills the buffers from the mesh, making the GL names only the first time, so a version change
// refills the same objects. It does not set `source` or `lastUsedFrame`; Get does that.
void GlMeshCache::Upload(GlMesh& gl, const Mesh& mesh) {
    if (gl.vao == 0) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ibo);
    }
    // The positions decide the vertex count. A shorter normal, colour or uv array is filled up
    // with an upward normal, white and (0, 0), and surplus entries are ignored.
    const std::size_t n = mesh.positions.size();
    std::vector<Vertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = mesh.positions[i];
        const glm::vec3 nm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec4 c = i < mesh.colours.size() ? mesh.colours[i] : glm::vec4(1.0f);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        vertices[i] = Vertex{{p.x, p.y, p.z}, {nm.x, nm.y, nm.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    // Triangles that point past the vertices would read garbage on the GPU; drop them.
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Walks whole triangles only: with seven indices it takes 0 to 2 and 3 to 5 and leaves the
    // last one out. Writing the test as i + 2 < size also avoids an unsigned underflow on short
    // lists.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (mesh.indices[i] < n && mesh.indices[i + 1] < n && mesh.indices[i + 2] < n) {
            indices.insert(indices.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        }
    }
    // The vertex array must be bound first, because it records the element buffer binding and the
    // attribute setup that follow. Each attribute pointer also captures the array buffer bound at
    // that moment.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound so that a later element buffer binding elsewhere cannot replace the one recorded in
    // this vertex array.
    glBindVertexArray(0);
    // Counts the indices that survived the filter, not those in the mesh. They are 32-bit, so a
    // draw call has to name GL_UNSIGNED_INT.
    gl.indexCount = static_cast<GLsizei>(indices.size());
    gl.version = mesh.Version();
}

void GlMeshCache::Free(GlMesh& gl) {
    if (gl.vao != 0) {
        glDeleteVertexArrays(1, &gl.vao);
        glDeleteBuffers(1, &gl.vbo);
        glDeleteBuffers(1, &gl.ibo);
    }
    // Resets the names to 0, which marks the entry as not uploaded and makes a second Free
    // harmless. It also drops the weak pointer.
    gl = GlMesh{};
}

// The returned pointer refers into the map. Adding other meshes does not move it, since
// unordered_map keeps element addresses, but it ends when Collect erases the entry.
const GlMesh* GlMeshCache::Get(const MeshPtr& mesh, std::uint64_t frame) {
    if (!mesh || mesh->indices.empty()) {
        return nullptr;
    }
    GlMesh& gl = entries[mesh.get()];
    // A new mesh may reuse a freed one's address: the weak pointer tells them apart.
    if (gl.vao != 0 && (gl.source.lock() != mesh)) {
        Free(gl);
    }
    // A fresh or just freed entry has vao 0, so it is uploaded even if the mesh's version equals
    // the default 0.
    if (gl.vao == 0 || gl.version != mesh->Version()) {
        Upload(gl, *mesh);
        gl.source = mesh;
    }
    gl.lastUsedFrame = frame;
    // A mesh whose triangles were all dropped gives null, yet its entry and version stay, so the
    // useless upload is not repeated every frame.
    return gl.indexCount > 0 ? &gl : nullptr;
}

void GlMeshCache::Collect(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    for (auto it = entries.begin(); it != entries.end();) {
        // The subtraction is unsigned, so `frame` must not run behind the stamps: a smaller value
        // wraps to a huge idle time and frees the entry. With the default of 300, a mesh last used
        // in frame 700 survives frame 1000 and goes in frame 1001.
        if (it->second.source.expired() || frame - it->second.lastUsedFrame > maxIdleFrames) {
            Free(it->second);
            // Erasing invalidates the iterator, so the loop continues from the one erase returns.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::detail
