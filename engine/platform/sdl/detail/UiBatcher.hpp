#pragma once
// Gathers one pass of interface quads into batches, each drawn in one call with one program and
// one texture. A quad joins the latest batch of its kind when no quad of a batch after that one
// overlaps it on screen; otherwise it opens a batch at the end. Where quads overlap, they draw in
// the order they came (painter's order); only quads that share no pixel change places. No GL here:
// the UI renderer uploads the batches and draws them in order.

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::detail {

// One corner of an interface quad: everything the fragment program needs comes from the vertices,
// so quads of one program with different colours, shapes and fills share a draw.
struct UiVertex {
    glm::vec3 position;
    glm::vec2 uv;      // 0..1 across the shape's quad, or the text image's texture coordinates
    glm::vec4 colour;  // final colour, group alpha applied
    glm::vec4 shape;   // size x, y (canvas units), corner radius, ring width
    glm::vec4 edge;    // softness, inset, pattern (flag pattern or icon glyph), flag stripes
    glm::vec4 fill;    // amount, origin, clockwise (1) for filled images
    glm::vec4 flag[5]; // flags: three colours, the emblem's colour, the pattern's parameters
};

// The part of the screen a quad may touch, in normalised device coordinates.
struct UiBounds {
    glm::vec2 min{-1e30f};
    glm::vec2 max{1e30f}; // the defaults cover everything (a quad behind the eye)
    bool Overlaps(const UiBounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

class UiBatcher {
public:
    struct Batch {
        int program = 0;
        std::uint32_t texture = 0;
        std::vector<UiVertex> vertices; // four per quad: bottom-left, top-left, top-right, bottom-right
        std::vector<UiBounds> quads;
        UiBounds all; // covers every quad of the batch
    };

    void Clear() { count = 0; }
    // `program` and `texture` name the batch kind.
    void Add(int program, std::uint32_t texture, const std::array<UiVertex, 4>& quad, const UiBounds& bounds);
    std::size_t Count() const { return count; }
    const Batch& At(std::size_t i) const { return batches[i]; }
    std::size_t Quads() const;

    // How many batches back a quad looks for its kind: the search is quadratic in the worst case.
    static constexpr std::size_t kLookBack = 32;

private:
    std::vector<Batch> batches; // the first `count` are this pass's; the rest keep their room
    std::size_t count = 0;
};

} // namespace Engine::detail
