#pragma once
// The drag-to-aim control the serve and the dunk share. While open it takes a
// touch anywhere on the screen (its full-screen touch catcher sits over the
// joystick and only takes touches while open): touch down, drag, release. The
// drag's direction on the ground picks the aim's direction from the court's
// centre, its length on the screen the aim's distance, and an arrow grows under
// the finger. The keyboard aims the same way: hold Space, steer a virtual
// finger with the arrows or WASD, release Space to play.
//
// Each frame runs touch-down, hold and release in that order, from the touch
// events the UI routed to the catcher since the last frame (or the keys).

#include "engine/core/Behaviour.hpp"
#include "engine/graphics/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/timer/Subscription.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PointerEvents.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace Engine {
class Object;
}
namespace Engine::Ui {
class Image;
class RectTransform;
} // namespace Engine::Ui

namespace Vond::Dunewave {

class AimIndicator : public Engine::Behaviour,
                     public Engine::Ui::IPointerDownHandler,
                     public Engine::Ui::IDragHandler,
                     public Engine::Ui::IPointerUpHandler {
public:
    static constexpr float kArrowWidth = 108.0f;   // canvas units
    static constexpr float kArrowStretch = 1.7f;   // arrow height per scaled drag pixel
    static constexpr float kRayLength = 1000.0f;   // m of the touch ray
    static constexpr float kDistanceShare = 0.75f; // of the scaled drag that becomes metres
    static constexpr float kCloseTime = 0.25f;     // s the arrow takes to close
    static constexpr float kKeyAimSpeed = 0.8f;    // screen heights per second a held key drags
    static constexpr float kKeyStartHeight = 0.3f; // of the screen height: where a key aim starts

    struct Bounds {
        float XMin, XMax, ZMin, ZMax; // m in the court frame
    };

    Engine::Ref<Engine::Ui::RectTransform> TargetImage; // the arrow; its height shows the drag length
    Engine::Ref<Engine::Ui::RectTransform> Indicator;   // the arrow's pivot, moved under the finger
    Engine::Ref<Engine::Ui::Image> TouchCatcher;        // full-screen, takes touches only while open
    Engine::Ref<Engine::Object> TestObject;             // aim marker in the world: its position is the aim
    Engine::Ref<Engine::Object> TutorialHint;           // the "drag to aim" hint shown while open
    float DistanceMultiplier = 0.35f;                   // drag pixels to arrow units (before the stretch)
    float ShotDistanceMultiplier = 7.0f; // drag (in screen heights) to metres, before the share
    float ArrowMaxLength = std::numeric_limits<float>::infinity(); // canvas units the arrow grows to at most
    std::uint32_t GroundLayermask = 0xffffffffu;                   // layers the touch ray may hit as ground
    bool readKeys = true;                                          // Space and the direction keys aim too

    float Distance = 0.0f;   // pixels from the touch-down point to the finger
    bool TouchStart = false; // a touch began while open
    glm::vec2 TargetSize{0.0f};
    float CloseSize = 0.0f;
    Engine::Ray Ray;
    Engine::RaycastHit RaycastHit;
    glm::vec3 StartTouchPointWorldPosition{0.0f};
    glm::vec3 LastTouchPointWorldPosition{0.0f};
    glm::vec3 Direction{0.0f}; // unit, horizontal; zero for no drag

    // The aim for a drag of `distancePixels` along ground `direction` on a
    // screen `screenHeight` pixels tall, clamped into `bounds`.
    static glm::vec3 AimPoint(glm::vec3 direction, float distancePixels, float screenHeight,
                              float shotDistanceMultiplier, const Bounds& bounds);
    static float Clamp(float value, float min, float max);
    bool IsOpen() const { return inputStep.Active(); }
    // The finger or the Space key is down on an open indicator.
    bool IsHeld() const { return held; }

    void OnPointerDown(const Engine::Ui::PointerEventData& event) final;
    void OnDrag(const Engine::Ui::PointerEventData& event) final;
    void OnPointerUp(const Engine::Ui::PointerEventData& event) final;

protected:
    virtual Bounds AimBounds() const = 0;
    // Share of the way the arrow closes on its target size this frame.
    virtual float ArrowFollow(float deltaTime) const;
    // Each held frame, after the aim marker moved.
    virtual void Held(glm::vec3 aim) = 0;
    // The touch ended; the aim marker holds the final aim.
    virtual void Released(glm::vec3 aim) = 0;

    // Arrow collapsed, input step subscribed (ended with this behaviour).
    void OpenInput();
    // No more input; the catcher lets touches through again.
    void StopInput();
    // Shrinks the arrow away over kCloseTime.
    void CloseArrow();
    void ShowHint(bool show);

private:
    void InputStep();
    void ReadKeys();
    void TouchDown(glm::vec2 screen);
    void Hold(glm::vec2 screen);
    void Aim(glm::vec2 screen);
    void Release(glm::vec2 screen);
    bool GroundPoint(glm::vec2 screen, glm::vec3& point);
    void SetArrowSize(glm::vec2 size);

    Engine::Subscription inputStep;
    Engine::Tween closeTween;
    Engine::Tween closeScaleTween;
    bool pendingDown = false;
    bool pendingUp = false;
    bool held = false;
    bool keyAim = false;        // the current aim is the keyboard's
    int pointerId = -1;         // the finger that aims; others are ignored
    glm::vec2 pointer{0.0f};    // pixels, latest finger (or virtual finger) position
    glm::vec2 downScreen{0.0f}; // pixels, where the aim's touch went down
};

} // namespace Vond::Dunewave
