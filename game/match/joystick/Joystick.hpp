#pragma once
// The in-match on-screen joystick: a base ring with a knob. A drag gives an
// input 2-vector of length at most 1 (x right, y up on the screen), read through
// Horizontal() and Vertical(). The base ring rests at kRestPosition; releasing
// the stick glides knob and ring back there.
//
// Scene layout: this behaviour, a RectTransform (`baseRect`, the touch area)
// and a touch-taking Image sit on one object under a canvas; `background` (the
// ring) is a child anchored at one point of that rectangle (its lower-left
// corner for the usual layout) and `handle` (the knob) a child of the ring.
//
// Keyboard and gamepad: while no finger holds the stick, the arrow keys and
// WASD (and so the gamepad's left stick, which the desktop back end turns into
// arrow keys) act as a virtual drag to the ring's rim in the pressed direction,
// through the same input path as a finger (axis options, dead zone, snapping;
// keys of an axis the options turn off are dropped first, so the live axis
// still gets a full push).
// Releasing every key is a touch-up. A finger coming down takes over.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "game/match/joystick/AxisOptions.hpp"

#include <glm/vec2.hpp>

namespace Engine {
class Camera;
}
namespace Engine::Ui {
class Canvas;
class RectTransform;
} // namespace Engine::Ui

namespace Vond::Dunewave {

class Joystick : public Engine::Behaviour,
                 public Engine::Ui::IPointerDownHandler,
                 public Engine::Ui::IDragHandler,
                 public Engine::Ui::IPointerUpHandler {
public:
    static constexpr glm::vec2 kRestPosition{768.0f, 256.0f}; // ring's anchored position, canvas units
    static constexpr float kReturnTime = 0.2f;                // s of game time for the glide back

    float HandleRange = 1.0f; // knob travel as a multiple of the ring's half-size
    float DeadZone = 0.0f;    // input lengths up to this give no input
    AxisOptions axisOptions = AxisOptions::Both;
    bool SnapX = false; // Horizontal() reads -1, 0 or 1
    bool SnapY = false; // Vertical() reads -1, 0 or 1
    bool readKeys = true;
    Engine::Ref<Engine::Ui::RectTransform> Background;
    Engine::Ref<Engine::Ui::RectTransform> Handle;
    Engine::Ref<Engine::Ui::RectTransform> BaseRect;
    Engine::Ref<Engine::Ui::Canvas> Canvas;
    Engine::Ref<Engine::Camera> Cam;
    glm::vec2 Input{0.0f};
    Engine::Tween HandleTween;
    Engine::Tween BackGroundTween;

    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    // A finger or the keys are steering.
    bool IsHeld() const { return touchHeld || keyHeld; }

    void Start() override;
    void Update() override;
    // A stick whose object goes inactive mid-drag never hears the touch-up: let go there.
    void OnDisable() override;
    void OnDestroy() override;

    // One finger steers at a time: other fingers' events are ignored until it lifts.
    void OnPointerDown(const Engine::Ui::PointerEventData& event) final;
    void OnDrag(const Engine::Ui::PointerEventData& event) final;
    void OnPointerUp(const Engine::Ui::PointerEventData& event) final;

protected:
    virtual void TouchDown(glm::vec2 screenPosition);
    virtual void TouchUp();
    // `magnitude` of the raw input, `normalised` its direction (zero for no length),
    // `radius` the ring's half-size in canvas units.
    virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, Engine::Camera* camera);
    void Drag(glm::vec2 screenPosition);
    // Runs a raw input (ring half-sizes from its centre) through axis options,
    // HandleInput and the knob placement.
    void ApplyInput(glm::vec2 raw, glm::vec2 radius);
    // Stops both glides and puts knob and ring at rest.
    void SetHandle();
    // Screen pixels to an anchored position of the ring inside baseRect; (0, 0)
    // when the point cannot be mapped.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;
    float SnapFloat(float value, AxisOptions snapAxis) const;
    glm::vec2 Radius() const;

private:
    void ReadKeys();
    void Glide(Engine::Tween& tween, Engine::Ui::RectTransform* rect, glm::vec2 to);

    bool touchHeld = false;
    int touchId = 0;
    bool keyHeld = false;
};

} // namespace Vond::Dunewave
