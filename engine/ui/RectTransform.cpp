/*
 * Converts between an element's local space, its canvas and the screen. The layout itself comes
 * from detail::FrameOf(), which yields the local rectangle and the local-to-canvas matrix; the
 * root canvas then does the step to pixels or world space. Going the other way inverts the matrix,
 * so those paths first reject one that is close to singular. The two setters solve the layout rule
 * backwards and change only anchoredPosition or sizeDelta, leaving the anchors alone.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/detail/Frame.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

RectTransform& RectTransform::Of(Object& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) {
        return *rt;
    }
    return object.AddComponent<RectTransform>();
}

Rect RectTransform::LocalRect() const {
    return detail::FrameOf(Owner()).localRect;
}

glm::mat3 RectTransform::LocalToCanvas() const {
    return detail::FrameOf(Owner()).localToCanvas;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    detail::Frame f = detail::FrameOf(Owner());
    glm::vec2 lo = f.localRect.min;
    glm::vec2 hi = f.localRect.Max();
    return {detail::Apply(f.localToCanvas, lo), detail::Apply(f.localToCanvas, {lo.x, hi.y}),
            detail::Apply(f.localToCanvas, hi), detail::Apply(f.localToCanvas, {hi.x, lo.y})};
}

namespace {
Rect Bounds(const std::array<glm::vec2, 4>& c) {
    // Starts from a real corner, not from zero, so that bounds away from the origin are not
    // stretched to include it.
    glm::vec2 lo = c[0];
    glm::vec2 hi = c[0];
    for (const glm::vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}
} // namespace

Rect RectTransform::CanvasRect() const {
    return Bounds(CanvasCorners());
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    std::array<glm::vec2, 4> out{};
    Canvas* canvas = RootCanvas();
    if (!canvas) {
        return out;
    }
    std::array<glm::vec2, 4> c = CanvasCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = canvas->CanvasToScreenPoint(c[i]);
    }
    return out;
}

Rect RectTransform::ScreenRect() const {
    return Bounds(ScreenCorners());
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    std::array<glm::vec3, 4> out{};
    Canvas* canvas = RootCanvas();
    if (!canvas) {
        return out;
    }
    std::array<glm::vec2, 4> c = CanvasCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = canvas->CanvasToWorldPoint(c[i]);
    }
    return out;
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    Canvas* canvas = RootCanvas();
    glm::vec2 canvasPoint;
    if (!canvas || !canvas->ScreenToCanvasPoint(screen, canvasPoint)) {
        // On failure local is left as the caller passed it, so it must not be read after a false
        // result.
        return false;
    }
    glm::mat3 m = LocalToCanvas();
    // The determinant scales with area: scales of 0.001 on both axes give 1e-6 and still pass,
    // while a zero on either axis fails here before the inverse would divide by it.
    if (std::abs(glm::determinant(m)) < 1e-12f) {
        return false;
    }
    local = detail::Apply(glm::inverse(m), canvasPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenPointToLocalPoint(screen, local) && LocalRect().Contains(local);
}

glm::vec2 RectTransform::PivotScreenPosition() const {
    Canvas* canvas = RootCanvas();
    if (!canvas) {
        return glm::vec2(0.0f);
    }
    // The pivot is the origin of local space, so mapping (0, 0) is enough.
    return canvas->CanvasToScreenPoint(detail::Apply(LocalToCanvas(), glm::vec2(0.0f)));
}

void RectTransform::SetPivotScreenPosition(glm::vec2 screen) {
    Canvas* canvas = RootCanvas();
    glm::vec2 canvasPoint;
    if (!canvas || !Owner().Parent() || !canvas->ScreenToCanvasPoint(screen, canvasPoint)) {
        return;
    }
    // Anchors are fractions of the parent's unrotated local rectangle, so the point is taken back
    // into the parent's space before the offset is computed.
    detail::Frame parent = detail::FrameOf(*Owner().Parent());
    if (std::abs(glm::determinant(parent.localToCanvas)) < 1e-12f) {
        return;
    }
    glm::vec2 inParent = detail::Apply(glm::inverse(parent.localToCanvas), canvasPoint);
    glm::vec2 aMin = parent.localRect.min + anchorMin * parent.localRect.size;
    glm::vec2 aMax = parent.localRect.min + anchorMax * parent.localRect.size;
    // The reference point lies between the anchors at the pivot fraction. For a parent spanning
    // -100 to 100, anchors 0 and 1 and pivot 0.25 it is -50, so a target at 30 stores an offset of
    // 80.
    anchoredPosition = inParent - (aMin + (aMax - aMin) * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        return;
    }
    glm::vec2 parentSize(0.0f);
    if (Owner().Parent()) {
        parentSize = detail::FrameOf(*Owner().Parent()).localRect.size;
    }
    // Under a parent 400 wide, anchors 0.25 and 0.75 already span 200, so a requested 250 stores
    // 50. Without a parent the span counts as zero and the size is stored as given.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

Canvas* RectTransform::RootCanvas() const {
    return detail::RootCanvasOf(Owner());
}

} // namespace Engine::Ui
