#pragma once
// Camera-facing geometry rebuilt every frame: line ribbons and particle quads.
// Vertices go into one streaming buffer and draw in one call per batch.

#include "engine/platform/sdl/detail/GlProgram.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {
class LineRenderer;
struct Particle;
} // namespace Engine

namespace Engine::detail {

class SpriteBatch {
public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    bool Init(std::string& error);
    void Begin() { vertices.clear(); }
    // A ribbon through the line's world points, turned toward `eye`.
    void AddLine(const LineRenderer& line, glm::vec3 eye);
    // A square of the particle's size facing the camera (`right`, `up` are its axes).
    void AddParticle(const Particle& p, glm::vec3 right, glm::vec3 up);
    // A square lying flat (in x and z) around `centre`, `radius` metres from its centre to its sides.
    void AddGroundQuad(glm::vec3 centre, float radius, glm::vec4 colour);
    bool Empty() const { return vertices.empty(); }
    // shape: 1 soft dots, 2 soft-edged ribbons, 3 blob shadows (ground quads). Returns the triangles drawn.
    int Flush(const glm::mat4& viewProj, int shape, glm::vec3 eye, glm::vec3 fogColour, glm::vec3 fog);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    GlProgram program;
    GLuint vao = 0;
    GLuint vbo = 0;
    std::size_t capacity = 0;
    std::vector<Vertex> vertices;
};

} // namespace Engine::detail
