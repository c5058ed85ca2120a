/*
 * Works in two passes because the row's total width has to be known before the alignment offset
 * can be found. The first pass fixes sizes and sums them up, the second walks a running x from
 * left to right. Results go straight into the children's anchors, sizeDelta and anchoredPosition,
 * measured from the parent's upper-left corner, so y goes negative on the way down.
 */
#include "engine/ui/HorizontalLayoutGroup.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <vector>

namespace Engine::Ui {

void HorizontalLayoutGroup::Rebuild() {
    RectTransform* own = Owner().GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    std::vector<RectTransform*> items;
    for (const auto& child : Owner().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            if (auto* rt = child->GetComponent<RectTransform>()) {
                items.push_back(rt);
            }
        }
    }
    if (items.empty()) {
        return;
    }
    glm::vec2 size = own->LocalRect().size;
    float innerW = std::max(0.0f, size.x - padding.left - padding.right);
    float innerH = std::max(0.0f, size.y - padding.top - padding.bottom);
    float n = static_cast<float>(items.size());

    // Fix the sizes first; with upper-left anchors (both at the same point) the size is sizeDelta.
    std::vector<glm::vec2> laid; // scaled sizes used for placement
    float total = spacing * (n - 1.0f);
    for (RectTransform* rt : items) {
        glm::vec2 s = rt->Size();
        glm::vec2 scale = useChildScale ? glm::vec2(rt->Owner().LocalScale()) : glm::vec2(1.0f);
        if (controlChildWidth) {
            // With innerW 320, spacing 10 and three children, each gets 300 / 3 = 100. At scale 2
            // the stored width is 50, which covers 100 once scaled.
            s.x = std::max(0.0f, innerW - spacing * (n - 1.0f)) / n / (scale.x != 0.0f ? scale.x : 1.0f);
        }
        if (controlChildHeight) {
            s.y = innerH / (scale.y != 0.0f ? scale.y : 1.0f);
        }
        // Size() has to be read before this, since it depends on the old anchors.
        rt->anchorMin = rt->anchorMax = glm::vec2(0.0f, 1.0f);
        rt->sizeDelta = s;
        laid.push_back(s * scale);
        total += s.x * scale.x;
    }

    float x = padding.left + (innerW - total) * AlignmentX(childAlignment);
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform* rt = items[i];
        glm::vec2 s = laid[i];
        // Distance from the inner top edge down to the child's top edge.
        float down = (innerH - s.y) * (1.0f - AlignmentY(childAlignment));
        float top = -padding.top - down;
        // Converts edges to a pivot position: left edge 10, width 100 and pivot 0.5 give 60.
        rt->anchoredPosition = {x + rt->pivot.x * s.x, top - (1.0f - rt->pivot.y) * s.y};
        x += s.x + spacing;
    }
}

} // namespace Engine::Ui
