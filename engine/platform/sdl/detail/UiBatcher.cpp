/*
 * Finds the batch a quad may join by walking back from the newest, and recycles the batches of
 * earlier passes: `count`, not the vector's size, marks how many are live.
 */
#include "engine/platform/sdl/detail/UiBatcher.hpp"

#include <algorithm>

namespace Engine::detail {

void UiBatcher::Add(int program, std::uint32_t texture, const std::array<UiVertex, 4>& quad,
                    const UiBounds& bounds) {
    Batch* target = nullptr;
    for (std::size_t back = 0; back < std::min(count, kLookBack); ++back) {
        Batch& b = batches[count - 1 - back];
        // Tested before the overlap: a quad added to a batch of its own kind still draws after the
        // quads already in it.
        if (b.program == program && b.texture == texture) {
            target = &b;
            break;
        }
        // Drawn after the quads of this batch would put it under one it overlaps.
        if (b.all.Overlaps(bounds) && std::any_of(b.quads.begin(), b.quads.end(),
                                                  [&](const UiBounds& q) { return q.Overlaps(bounds); })) {
            break;
        }
    }
    if (!target) {
        if (count == batches.size()) {
            batches.emplace_back();
        }
        // A recycled batch keeps its old contents until here; clearing holds on to the memory, and
        // `all` must restart from this quad's bounds.
        target = &batches[count++];
        target->program = program;
        target->texture = texture;
        target->vertices.clear();
        target->quads.clear();
        target->all = bounds;
    }
    target->vertices.insert(target->vertices.end(), quad.begin(), quad.end());
    target->quads.push_back(bounds);
    target->all.min = glm::min(target->all.min, bounds.min);
    target->all.max = glm::max(target->all.max, bounds.max);
}

std::size_t UiBatcher::Quads() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        n += batches[i].quads.size();
    }
    return n;
}

} // namespace Engine::detail
