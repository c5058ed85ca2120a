/*
 * Turns one finger or the held keys into a limited input vector and places a knob to match. Both
 * sources meet in ApplyInput, which drops dead axes, lets the virtual HandleInput shorten or zero
 * the vector, and then moves the knob by what is left. Two flags record who is steering, with
 * touch ahead of keys. A release zeroes the input at once, while two tweens bring knob and ring
 * back. Start has to run before a drag can be mapped, since it finds the canvas.
 */
#include "game/match/joystick/Joystick.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/match/joystick/detail/KeyboardStick.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Vond::Dunewave {

using Engine::Ui::RectTransform;

float Joystick::Horizontal() const {
    return SnapX ? SnapFloat(Input.x, AxisOptions::Horizontal) : Input.x;
}

float Joystick::Vertical() const {
    return SnapY ? SnapFloat(Input.y, AxisOptions::Vertical) : Input.y;
}

void Joystick::Start() {
    HandleRange = std::abs(HandleRange);
    DeadZone = std::abs(DeadZone);
    BaseRect.Reset(&RectTransform::Of(Owner()));
    Canvas.Reset(Owner().GetComponentInParent<Engine::Ui::Canvas>());
    if (!Canvas) {
        Engine::Log::Error("The Joystick is not placed inside a canvas");
    }
    if (auto* ring = Background.Get()) {
        // Drag measures the finger from the ring's pivot, so the pivot has to be its middle.
        ring->pivot = glm::vec2(0.5f);
        ring->anchoredPosition = kRestPosition;
    }
    if (auto* knob = Handle.Get()) {
        knob->anchorMin = knob->anchorMax = knob->pivot = glm::vec2(0.5f);
        knob->anchoredPosition = glm::vec2(0.0f);
    }
}

void Joystick::OnPointerDown(const Engine::Ui::PointerEventData& event) {
    // The same id may press again while held, so a touch-up that never arrived does not lock the
    // stick.
    if (touchHeld && event.pointerId != touchId) {
        return;
    }
    touchHeld = true;
    touchId = event.pointerId;
    // The keys lose the stick without a TouchUp, so no return glide starts under the finger.
    keyHeld = false;
    TouchDown(event.position);
}

void Joystick::OnDrag(const Engine::Ui::PointerEventData& event) {
    if (touchHeld && event.pointerId == touchId) {
        Drag(event.position);
    }
}

void Joystick::OnPointerUp(const Engine::Ui::PointerEventData& event) {
    if (touchHeld && event.pointerId == touchId) {
        touchHeld = false;
        TouchUp();
    }
}

void Joystick::TouchDown(glm::vec2 screenPosition) {
    Drag(screenPosition);
}

glm::vec2 Joystick::Radius() const {
    const RectTransform* ring = Background.Get();
    return ring ? ring->Size() * 0.5f : glm::vec2(0.0f);
}

void Joystick::Drag(glm::vec2 screenPosition) {
    Engine::Ui::Canvas* own = Canvas.Get();
    RectTransform* ring = Background.Get();
    if (!own || !ring) {
        return; // reported at start: no canvas, no mapping
    }
    Cam.Reset(own->renderMode == Engine::Ui::RenderMode::WorldSpace ? own->EventCamera() : nullptr);
    const glm::vec2 centre = ring->PivotScreenPosition();
    const glm::vec2 radius = Radius();
    // The ring's half-size in screen pixels. With a radius of 100 units and a scale factor of 2, a
    // finger 100 pixels right of the centre gives a raw x of 0.5.
    const glm::vec2 scale = radius * own->ScaleFactor();
    // A collapsed ring would divide by zero: it gives no input.
    const glm::vec2 raw =
        scale.x > 0.0f && scale.y > 0.0f ? (screenPosition - centre) / scale : glm::vec2(0.0f);
    ApplyInput(raw, radius);
}

void Joystick::ApplyInput(glm::vec2 raw, glm::vec2 radius) {
    Input = raw;
    if (axisOptions == AxisOptions::Horizontal) {
        Input.y = 0.0f;
    } else if (axisOptions == AxisOptions::Vertical) {
        Input.x = 0.0f;
    }
    // The length is taken after the dead axis is dropped, so (0.6, 0.8) on a horizontal stick
    // counts as 0.6. HandleInput changes the Input member itself, which is why the knob is placed
    // only afterwards.
    HandleInput(glm::length(Input), Engine::Math::Normalize(Input), radius, Cam.Get());
    if (auto* knob = Handle.Get()) {
        knob->anchoredPosition = Input * radius * HandleRange;
    }
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2, Engine::Camera*) {
    // A length equal to the dead zone still gives nothing, and what passes is not rescaled: with a
    // dead zone of 0.2, a push of 0.3 stays 0.3.
    if (magnitude > DeadZone) {
        if (magnitude > 1.0f) {
            Input = normalised;
        }
    } else {
        Input = glm::vec2(0.0f);
    }
}

void Joystick::SetHandle() {
    BackGroundTween.Kill();
    HandleTween.Kill();
    Input = glm::vec2(0.0f);
    if (auto* ring = Background.Get()) {
        ring->anchoredPosition = kRestPosition;
    }
    if (auto* knob = Handle.Get()) {
        knob->anchoredPosition = glm::vec2(0.0f);
    }
}

void Joystick::Glide(Engine::Tween& tween, RectTransform* rect, glm::vec2 to) {
    tween.Kill();
    if (!rect) {
        return;
    }
    const glm::vec2 from = rect->anchoredPosition;
    // The tween holds a Ref and asks it on each step, so a rect that no longer resolves is left
    // alone.
    Engine::Ref<RectTransform> target(rect);
    tween = Engine::Tweens::Float(GetRuntime(), 0.0f, 1.0f, kReturnTime, [target, from, to](float t) {
                if (auto* r = target.Get()) {
                    r->anchoredPosition = from + (to - from) * t;
                }
            }).LinkTo(rect->Owner());
}

void Joystick::TouchUp() {
    Input = glm::vec2(0.0f);
    Glide(HandleTween, Handle.Get(), glm::vec2(0.0f));
    Glide(BackGroundTween, Background.Get(), kRestPosition);
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    const RectTransform* own = BaseRect.Get();
    const RectTransform* ring = Background.Get();
    glm::vec2 local;
    if (!own || !ring || !own->ScreenPointToLocalPoint(screenPosition, local)) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 size = own->Size();
    // Moves the origin from the rectangle's own pivot to the ring's anchor. For a 1000 by 500 area
    // with its pivot in the middle and the ring anchored at the lower left, local (-400, -150)
    // becomes (100, 100).
    return local - ring->anchorMax * size + own->pivot * size;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.0f) {
        return 0.0f;
    }
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    // With a single live axis there is no angle to weigh: any input that is not zero reads as a
    // full push.
    if (axisOptions != AxisOptions::Both) {
        return sign;
    }
    const glm::vec2 direction = Engine::Math::Normalize(Input);
    // Measured from straight up, 0 to 180 degrees on either side, so left and right come from the
    // sign. The cut-offs below form eight sectors of 45 degrees: at 30 both axes answer, at 10
    // only the vertical one. The clamp keeps rounding from taking acos out of its domain.
    const float angle =
        direction == glm::vec2(0.0f) ? 0.0f : glm::degrees(std::acos(std::clamp(direction.y, -1.0f, 1.0f)));
    if (snapAxis == AxisOptions::Horizontal) {
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    }
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

void Joystick::Update() {
    if (readKeys) {
        ReadKeys();
    }
}

void Joystick::ReadKeys() {
    if (touchHeld) {
        return;
    }
    glm::vec2 keys = Vond::Dunewave::detail::KeyboardStick(GetRuntime().GetInput());
    // Keys of a dead axis are dropped before normalising, so Up+Right on a
    // vertical-only stick is a full push up rather than 0.71 of one.
    if (axisOptions == AxisOptions::Horizontal) {
        keys.y = 0.0f;
    } else if (axisOptions == AxisOptions::Vertical) {
        keys.x = 0.0f;
    }
    if (keys == glm::vec2(0.0f)) {
        // Let go once, on the frame the last key lifts; doing so on every idle frame would keep
        // restarting the return glides.
        if (keyHeld) {
            keyHeld = false;
            TouchUp();
        }
        return;
    }
    if (!keyHeld) {
        keyHeld = true;
        SetHandle();
    }
    // Exactly on the rim: full deflection, never beyond it (so a dynamic ring stays put).
    ApplyInput(glm::normalize(keys), Radius());
}

void Joystick::OnDisable() {
    touchHeld = false;
    keyHeld = false;
    // Resets at once instead of gliding, so no input or half-finished return is left over when the
    // object is active again.
    SetHandle();
}

void Joystick::OnDestroy() {
    HandleTween.Kill();
    BackGroundTween.Kill();
}

} // namespace Vond::Dunewave
