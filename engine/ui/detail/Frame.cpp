#include "engine/ui/detail/Frame.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Ui::detail {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

Canvas* RootCanvasOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* o = &object; o; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

Frame RootFrame(const Canvas& canvas) {
    const RectTransform* rt = canvas.Owner().GetComponent<RectTransform>();
    glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
    glm::vec2 size = canvas.Size();
    // The root fills the canvas whatever its RectTransform's anchors say. (A world-space
    // canvas is placed by its object's transform, applied when mapping to the world.)
    Frame f;
    f.localToCanvas[2] = glm::vec3(pivot * size, 1.0f);
    f.localRect = Rect{-pivot * size, size};
    return f;
}

namespace {
float ZAngle(const Object& o) {
    glm::vec3 right = o.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}
} // namespace

Frame ChildFrame(const Frame& parent, const Object& child) {
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) {
        return parent;
    }
    glm::vec2 aMin = parent.localRect.min + rt->anchorMin * parent.localRect.size;
    glm::vec2 aMax = parent.localRect.min + rt->anchorMax * parent.localRect.size;
    glm::vec2 size = (aMax - aMin) + rt->sizeDelta;
    glm::vec2 pivotPos = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition;

    float a = ZAngle(child);
    float c = std::cos(a);
    float s = std::sin(a);
    glm::vec2 scale(child.LocalScale());
    glm::mat3 local(1.0f);
    local[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    local[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    local[2] = glm::vec3(pivotPos, 1.0f);

    Frame f;
    f.localToCanvas = parent.localToCanvas * local;
    f.localRect = Rect{-rt->pivot * size, size};
    return f;
}

Frame FrameOf(const Object& object) {
    // One walk up to find the topmost canvas, then the frames folded back down:
    // asking each ancestor for its root canvas again made deep panels quadratic.
    constexpr int kMaxDepth = 64;
    const Object* chain[kMaxDepth];
    int depth = 0;
    int top = -1; // index in `chain` of the topmost object holding a canvas
    const Canvas* topCanvas = nullptr;
    for (const Object* o = &object; o; o = o->Parent()) {
        if (depth == kMaxDepth) {
            // Deeper than any real layout: fall back to the plain recursion.
            if (const Canvas* c = object.GetComponent<Canvas>(); c && RootCanvasOf(object) == c) {
                return RootFrame(*c);
            }
            return object.Parent() ? ChildFrame(FrameOf(*object.Parent()), object)
                                   : ChildFrame(Frame{}, object);
        }
        chain[depth] = o;
        if (const Canvas* c = o->GetComponent<Canvas>()) {
            top = depth;
            topCanvas = c;
        }
        ++depth;
    }
    Frame f;
    int i = 0;
    if (top >= 0) {
        f = RootFrame(*topCanvas);
        i = top - 1;
    } else {
        f = ChildFrame(Frame{}, *chain[depth - 1]); // not on a canvas: relative to an empty parent
        i = depth - 2;
    }
    for (; i >= 0; --i) {
        f = ChildFrame(f, *chain[i]);
    }
    return f;
}

GroupState ApplyGroup(GroupState parent, const Object& object) {
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>()) {
        parent.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        parent.interactable = parent.interactable && g->interactable;
        parent.blocksRaycasts = parent.blocksRaycasts && g->blocksRaycasts;
    }
    return parent;
}

GroupState GroupStateOf(const Object& object) {
    GroupState parent = object.Parent() ? GroupStateOf(*object.Parent()) : GroupState{};
    return ApplyGroup(parent, object);
}

} // namespace Engine::Ui::detail
