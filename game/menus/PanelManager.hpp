#pragma once
// The base of every screen panel: a rectangle of interface that fades in and
// out through the canvas group on its own object. Fades run on real time, so a
// panel shown while the game is paused still appears. Touches and buttons
// switch on only when a fade-in has finished and off only when a fade-out has.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/frame/events/EventArgs.hpp"

namespace Vond::Managers::Menu {

class PanelManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::CanvasGroup> CanvasGroup;
    float AppearTime = 0.25f;   // seconds of real time from transparent to opaque
    float DisappearTime = 0.2f; // seconds of real time from opaque to transparent

    // Takes the canvas group of the panel's object, adding one when there is none.
    virtual void Initialize();
    // Activates the panel's object and fades in from the current alpha.
    virtual void Appear(const Events::EventArgs* eventArgs);
    void Appear();
    // Fades out and then deactivates the object; nothing when it is inactive.
    virtual void Disappear();
    // Stops a running fade where it is, starting none.
    void StopFade();

    bool IsFading() const { return fade.IsRunning(); }
    // Active and not on its way out: the state in which its buttons may act.
    bool IsShown() const;

protected:
    Engine::Ui::CanvasGroup* Group();

private:
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();

    Engine::RoutineHandle fade;
    bool fadingOut = false;
};

} // namespace Vond::Managers::Menu
