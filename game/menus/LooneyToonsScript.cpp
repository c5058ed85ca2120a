/*
 * Animates one number, the hole's width, and derives the cover's size and the touch blocking from
 * it in SetWidth. Closing and opening both go through TweenWidth, which keeps a single transition
 * alive, and a completed close raises the event that moves the level on.
 */
#include "game/menus/LooneyToonsScript.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/events/EventRunner.hpp"

namespace Vond::Managers::Menu {

void LooneyToonsScript::Awake() {
    // The width set in the scene becomes the open width, so this must run before a transition
    // changes it.
    _ltTransitionWidth = Width();
    SetWidth(_ltTransitionWidth);
}

float LooneyToonsScript::Width() const {
    const Engine::Ui::RectTransform* rect = LooneyToonsTransition.Get();
    return rect ? rect->sizeDelta.x : 0.0f;
}

void LooneyToonsScript::SetWidth(float width) {
    if (Engine::Ui::RectTransform* rect = LooneyToonsTransition.Get()) {
        rect->sizeDelta.x = width;
    }
    if (Engine::Ui::RectTransform* ring = Cover.Get()) {
        // The border counts on both sides: a hole of 100 with a border of 2400 makes a ring of
        // 4900.
        ring->sizeDelta = glm::vec2(width + 2.0f * CoverBorder);
    }
    if (Engine::Ui::Image* image = Blocker.Get()) {
        image->raycastTarget = width < _ltTransitionWidth - 0.5f;
    }
}

Engine::Tween LooneyToonsScript::TweenWidth(float to, float seconds) {
    // Two live tweens would both write the width. The new one starts from the present width, so a
    // reversal midway does not jump.
    _currentTransitionTween.Kill();
    Engine::Tween tween =
        Engine::Tweens::Float(
            GetRuntime(), [this] { return Width(); }, [this](float w) { SetWidth(w); }, to, seconds)
            .SetUpdate(Engine::TweenUpdate::Unscaled)
            .LinkTo(Owner());
    _currentTransitionTween = tween;
    return tween;
}

void LooneyToonsScript::CloseTheCircle(float appearTime, bool finishGame) {
    SetWidth(Width()); // blocks touches from the first frame of the close
    if (Engine::Ui::Image* image = Blocker.Get()) {
        // Needed on top of SetWidth, which leaves the blocker off while the hole is still fully
        // open.
        image->raycastTarget = true;
    }
    TweenWidth(0.0f, appearTime).OnComplete([finishGame] {
        if (finishGame) {
            Events::EventRunner::LevelFinish();
        } else {
            Events::EventRunner::LevelRestart();
        }
    });
}

void LooneyToonsScript::OpenTheCircle(float disappearTime) {
    TweenWidth(_ltTransitionWidth, disappearTime);
}

} // namespace Vond::Managers::Menu
