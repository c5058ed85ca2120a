#pragma once
// A value between a minimum and a maximum, set by touching or dragging along
// the slider's own rectangle. Optional fill and handle rectangles follow the
// value through their anchors.

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace Engine::Ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;   // its far anchor moves to the value
    Ref<RectTransform> handleRect; // both its anchors move to the value
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // A reversed range is swapped; the value is clamped into the new range.
    void SetRange(float min, float max);
    float Value() const { return value; }
    // Clamped to the range (and rounded when wholeNumbers); listeners hear only real changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Sanitize(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& event);
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

} // namespace Engine::Ui
