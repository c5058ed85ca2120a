#pragma once
// The circle transition over scene changes: a round hole in a dark cover
// closes to nothing and opens again. The animated value is the width of the
// hole's rectangle (canvas units; its height stays); the cover, a ring sized
// around the hole, follows it. While the hole is not fully open a full-screen
// blocker takes every touch, so nothing under a closing circle can be pressed.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vond::Managers::Menu {

class LooneyToonsScript : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Ui::RectTransform> LooneyToonsTransition; // the hole
    Engine::Ref<Engine::Ui::RectTransform> Cover;                 // the ring around it (optional)
    Engine::Ref<Engine::Ui::Image> Blocker;                       // full-screen touch catcher (optional)
    float CoverBorder = 2400.0f; // canvas units of ring outside the hole: enough to hide any screen

    void Awake() override;

    // Closes the hole over `appearTime` real seconds, then raises LevelFinish
    // when `finishGame`, else LevelRestart. A close that replaces a running
    // transition raises nothing for the one it replaced.
    void CloseTheCircle(float appearTime, bool finishGame);
    // Opens the hole to its full width over `disappearTime` real seconds.
    void OpenTheCircle(float disappearTime);

    float Width() const;
    float OpenWidth() const { return _ltTransitionWidth; }
    bool IsTransitioning() const { return _currentTransitionTween.IsActive(); }

private:
    void SetWidth(float width);
    Engine::Tween TweenWidth(float to, float seconds);

    float _ltTransitionWidth = 0.0f;
    Engine::Tween _currentTransitionTween;
};

} // namespace Vond::Managers::Menu
