/*
 * Funnels value changes through SetValueWithoutNotify(), which sanitises the number and moves the
 * fill and handle anchors; SetValue() adds the notification on top. Touches are mapped to a
 * fraction of the slider's own rectangle and enter through SetNormalizedValue(), so they obey the
 * same limits and rounding as values set from code.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

float Slider::Sanitize(float v) const {
    // Not-a-number becomes the minimum before the clamp, whose comparisons would let it through.
    if (std::isnan(v)) {
        v = minValue;
    }
    v = std::clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) {
        return;
    }
    minValue = std::min(min, max);
    maxValue = std::max(min, max);
    // Runs the old value through the new range: 8 in a range cut to 0..5 becomes 5, and listeners
    // are told.
    SetValue(value);
}

void Slider::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    // Compares after sanitising, so asking for 2 on a 0..1 slider already at 1 raises nothing.
    if (value != old) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float v) {
    value = Sanitize(v);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed at t = 0.3, the fill spans 0.7 to 1, growing from the far end.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    glm::vec2 local;
    if (!IsInteractable() || !rt || !rt->ScreenPointToLocalPoint(event.position, local)) {
        return;
    }
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    Rect r = rt->LocalRect();
    if (r.size[axis] <= 0.0f) {
        return;
    }
    // r.min is relative to the pivot: at width 200 and pivot 0.5 it is -100, so a local 50 gives
    // 0.75, or 0.25 when reversed.
    float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    // The press is recorded first, so listeners raised by the value change already see
    // IsPressed().
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    SetFromPointer(event);
}

} // namespace Engine::Ui
