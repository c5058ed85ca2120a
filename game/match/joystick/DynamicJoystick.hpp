#pragma once
// The game panel's joystick: a Joystick whose ring jumps to where the finger
// comes down and follows a finger that drags beyond `MoveThreshold` ring
// half-sizes; it fades in when the player gains control and vanishes at once
// when control is lost. Faded out it still takes touches and computes input,
// which the athlete ignores while its control is off.

#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/match/joystick/Joystick.hpp"

namespace Engine::Ui {
class CanvasGroup;
}

namespace Vond::Dunewave {

class DynamicJoystick : public Joystick {
public:
    static constexpr float kFadeInTime = 0.25f; // s of real time (the tween runs on game time × scale)

    Engine::Ref<Engine::Ui::CanvasGroup> CanvasGroup;
    float Alpha = 0.0f;
    Engine::Tween OpenTween;
    bool IsOpen = false;

    float MoveThreshold() const { return moveThreshold; }
    void MoveThreshold(float value);

    // Takes the CanvasGroup on the same object; called by the game panel.
    void Initialize();
    void PlayerControlActiveChange(bool value);
    void PlayerControlActiveChange(const Vond::Managers::Events::BoolArgs* args);
    void OpenJoystickAlpha();
    void CloseJoystickAlpha();
    // Hidden under the pause panel without losing its state: unpaused, it
    // shows as it would have (faded in, or still fading).
    void SetPaused(bool value);
    bool Paused() const { return paused; }

    void Start() override;
    void OnDestroy() override;

protected:
    void TouchDown(glm::vec2 screenPosition) override;
    void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius,
                     Engine::Camera* camera) override;

private:
    void WriteAlpha();

    float moveThreshold = 1.0f; // ring half-sizes; never negative
    bool paused = false;
};

} // namespace Vond::Dunewave
