/*
 * Collects coloured, textured triangles on the CPU and streams them to OpenGL in a single draw.
 * Init has to succeed first, since it builds the shader program and the vertex layout that Flush
 * relies on. The Add methods then append six vertices per quad to one shared list, and Flush
 * uploads that list, draws it and empties it. One shape number applies to a whole flush, so
 * sprites of different shapes need separate flushes.
 */
#include "engine/platform/sdl/detail/SpriteBatch.hpp"

#include "engine/graphics/LineRenderer.hpp"
#include "engine/graphics/Particle.hpp"
#include "engine/platform/sdl/detail/Shaders.hpp"

#include <cmath>

namespace Engine::detail {

// A failed or skipped Init leaves vao at 0, so there is nothing to delete. Otherwise the GL
// context must still be current here.
SpriteBatch::~SpriteBatch() {
    if (vao != 0) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
    }
}

bool SpriteBatch::Init(std::string& error) {
    if (!program.Build(Shaders::kSpriteVertex, Shaders::kSpriteFragment)) {
        error = "sprite program: " + program.Error();
        return false;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    return true;
}

void SpriteBatch::AddLine(const LineRenderer& line, glm::vec3 eye) {
    std::vector<glm::vec3> points = line.WorldPositions();
    // Repeating the first point makes the closing segment an ordinary one; two points already
    // share their only segment, so they are left open.
    if (line.loop && points.size() > 2) {
        points.push_back(points.front());
    }
    if (points.size() < 2) {
        return;
    }
    const std::size_t n = points.size();
    std::vector<glm::vec3> left(n);
    std::vector<glm::vec3> right(n);
    std::vector<glm::vec4> colours(n);
    std::vector<float> ts(n);
    for (std::size_t i = 0; i < n; ++i) {
        // n is at least 2 here, so the division is defined. With 5 points t runs 0, 0.25, 0.5,
        // 0.75, 1, by index and not by distance.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Spans both neighbours of an inner point, which smooths the joints; the clamped indices
        // leave the two ends with just their one segment.
        glm::vec3 tangent = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        glm::vec3 side = glm::cross(tangent, eye - points[i]);
        const float len = glm::length(side);
        // The cross product vanishes when neighbours coincide or the line points straight at the
        // eye, so a fixed axis replaces a division by zero.
        side = len > 1e-6f ? side / len : glm::vec3(1.0f, 0.0f, 0.0f);
        const float halfWidth = std::max(line.WidthAt(t), 0.0f) * 0.5f;
        left[i] = points[i] - side * halfWidth;
        right[i] = points[i] + side * halfWidth;
        colours[i] = line.ColorAt(t);
        ts[i] = t;
    }
    // Adjacent quads share the edge at their common point, so the ribbon has no gaps.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vertex a{left[i], {ts[i], 0.0f}, colours[i]};
        const Vertex b{right[i], {ts[i], 1.0f}, colours[i]};
        const Vertex c{right[i + 1], {ts[i + 1], 1.0f}, colours[i + 1]};
        const Vertex d{left[i + 1], {ts[i + 1], 0.0f}, colours[i + 1]};
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
}

void SpriteBatch::AddParticle(const Particle& p, glm::vec3 right, glm::vec3 up) {
    // Written as a negated comparison so that a NaN size is rejected too.
    if (!(p.size > 0.0f) || p.color.a <= 0.0f) {
        return;
    }
    const float h = p.size * 0.5f;
    const glm::vec3 r = right * h;
    const glm::vec3 u = up * h;
    const Vertex a{p.position - r - u, {0, 0}, p.color};
    const Vertex b{p.position - r + u, {0, 1}, p.color};
    const Vertex c{p.position + r + u, {1, 1}, p.color};
    const Vertex d{p.position + r - u, {1, 0}, p.color};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void SpriteBatch::AddGroundQuad(glm::vec3 centre, float radius, glm::vec4 colour) {
    const glm::vec3 x(radius, 0.0f, 0.0f);
    const glm::vec3 z(0.0f, 0.0f, radius);
    const Vertex a{centre - x - z, {0, 0}, colour};
    const Vertex b{centre - x + z, {0, 1}, colour};
    const Vertex c{centre + x + z, {1, 1}, colour};
    const Vertex d{centre + x - z, {1, 0}, colour};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

int SpriteBatch::Flush(const glm::mat4& viewProj, int shape, glm::vec3 eye, glm::vec3 fogColour,
                       glm::vec3 fog) {
    if (vertices.empty()) {
        return 0;
    }
    program.Use();
    program.Set("uViewProj", viewProj);
    program.Set("uShape", shape);
    program.Set("uCameraPosition", eye);
    program.Set("uFogColour", fogColour);
    program.Set("uFog", fog);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    // Storage is reallocated just when the batch outgrows it, at double the need: with 36-byte
    // vertices, a first batch of one quad takes 216 bytes and reserves 432.
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    const int triangles = static_cast<int>(vertices.size() / 3);
    // Clearing keeps the vector's memory for the next batch and stops these vertices from being
    // drawn twice.
    vertices.clear();
    return triangles;
}

} // namespace Engine::detail
