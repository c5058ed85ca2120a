#include "engine/platform/sdl/detail/GlBatchCache.hpp"

#include <cstddef>

namespace Engine::detail {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float colour[4];
    float uv[2];
    float bone;
};

bool Same(const GlBatch& gl, const std::vector<MeshPtr>& meshes) {
    if (gl.vao == 0 || gl.meshes.size() != meshes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // A new mesh may reuse a freed one's address: the weak pointer tells them apart.
        if (gl.meshes[i].lock() != meshes[i] || gl.versions[i] != meshes[i]->Version()) {
            return false;
        }
    }
    return true;
}

} // namespace

GlBatchCache::~GlBatchCache() {
    for (auto& [key, gl] : entries) {
        Free(gl);
    }
}

void GlBatchCache::Upload(GlBatch& gl, const std::vector<MeshPtr>& meshes) {
    if (gl.vao == 0) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ibo);
    }
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const MeshPtr& m : meshes) {
        vertexCount += m->positions.size();
        indexCount += m->indices.size();
    }
    std::vector<Vertex> vertices;
    vertices.reserve(vertexCount);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCount);
    gl.meshes.clear();
    gl.versions.clear();
    for (std::size_t part = 0; part < meshes.size(); ++part) {
        const Mesh& mesh = *meshes[part];
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::size_t n = mesh.positions.size();
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec3 p = mesh.positions[i];
            const glm::vec3 nm = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
            const glm::vec4 c = i < mesh.colours.size() ? mesh.colours[i] : glm::vec4(1.0f);
            const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
            vertices.push_back(Vertex{{p.x, p.y, p.z},
                                      {nm.x, nm.y, nm.z},
                                      {c.r, c.g, c.b, c.a},
                                      {uv.x, uv.y},
                                      static_cast<float>(part)});
        }
        // Triangles that point past the vertices would read garbage on the GPU; drop them.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            if (mesh.indices[i] < n && mesh.indices[i + 1] < n && mesh.indices[i + 2] < n) {
                indices.insert(indices.end(), {base + mesh.indices[i], base + mesh.indices[i + 1],
                                               base + mesh.indices[i + 2]});
            }
        }
        gl.meshes.push_back(meshes[part]);
        gl.versions.push_back(mesh.Version());
    }
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto attribute = [stride](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, colour));
    attribute(3, 2, offsetof(Vertex, uv));
    attribute(4, 1, offsetof(Vertex, bone));
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(indices.size());
}

void GlBatchCache::Free(GlBatch& gl) {
    if (gl.vao != 0) {
        glDeleteVertexArrays(1, &gl.vao);
        glDeleteBuffers(1, &gl.vbo);
        glDeleteBuffers(1, &gl.ibo);
    }
    gl = GlBatch{};
}

const GlBatch* GlBatchCache::Get(const void* owner, const void* material, int chunk,
                                 const std::vector<MeshPtr>& meshes, std::uint64_t frame) {
    if (meshes.empty()) {
        return nullptr;
    }
    GlBatch& gl = entries[Key{owner, material, chunk}];
    if (!Same(gl, meshes)) {
        Upload(gl, meshes);
    }
    gl.lastUsedFrame = frame;
    return gl.indexCount > 0 ? &gl : nullptr;
}

void GlBatchCache::Collect(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    for (auto it = entries.begin(); it != entries.end();) {
        bool gone = frame - it->second.lastUsedFrame > maxIdleFrames;
        for (const auto& m : it->second.meshes) {
            gone = gone || m.expired();
        }
        if (gone) {
            Free(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::detail
