/*
 * Fades a panel in and out by changing its canvas group's alpha a little each frame in a routine.
 * Appear and Disappear both stop the running fade before starting their own, so one handle serves
 * both directions and a reversed fade carries on from the alpha it had reached.
 */
#include "game/menus/PanelManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"

#include <algorithm>

namespace Vond::Managers::Menu {

void PanelManager::Initialize() {
    Engine::Object& owner = Owner();
    auto* group = owner.GetComponent<Engine::Ui::CanvasGroup>();
    CanvasGroup.Reset(group ? group : &owner.AddComponent<Engine::Ui::CanvasGroup>());
}

Engine::Ui::CanvasGroup* PanelManager::Group() {
    if (!CanvasGroup) {
        // Initialize is virtual, so a subclass's own set-up runs here too if the group is first
        // needed before that.
        Initialize();
    }
    return CanvasGroup.Get();
}

bool PanelManager::IsShown() const {
    // The flag alone isn't enough: StopFade can halt a fade-out and leave it set, and the panel,
    // still active, then counts as shown.
    return Owner().ActiveInHierarchy() && !(fadingOut && fade.IsRunning());
}

void PanelManager::Appear(const Events::EventArgs* /*eventArgs*/) {
    StopFade();
    // Activated before the fade starts, since a routine ends when its owner goes inactive.
    Owner().SetActive(true);
    fadingOut = false;
    fade = GetRuntime().Get<Engine::Routines>().Start(*this, FadeIn());
}

void PanelManager::Appear() {
    // The qualified call runs this class's version, not a subclass's override.
    PanelManager::Appear(nullptr);
}

void PanelManager::Disappear() {
    if (!Owner().ActiveSelf()) {
        return;
    }
    StopFade();
    fadingOut = true;
    fade = GetRuntime().Get<Engine::Routines>().Start(*this, FadeOut());
}

void PanelManager::StopFade() {
    fade.Stop();
}

Engine::Routine PanelManager::FadeIn() {
    Engine::Ui::CanvasGroup* group = Group();
    const Engine::Time& time = GetRuntime().GetTime();
    while (group->alpha < 1.0f) {
        // A zero time appears at once rather than dividing by zero.
        const float step = AppearTime > 0.0f ? time.UnscaledDeltaTime() / AppearTime : 1.0f;
        group->alpha = std::min(1.0f, group->alpha + step);
        if (group->alpha >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
    }
    group->blocksRaycasts = true;
    group->interactable = true;
}

Engine::Routine PanelManager::FadeOut() {
    Engine::Ui::CanvasGroup* group = Group();
    const Engine::Time& time = GetRuntime().GetTime();
    while (group->alpha > 0.0f) {
        const float step = DisappearTime > 0.0f ? time.UnscaledDeltaTime() / DisappearTime : 1.0f;
        group->alpha = std::max(0.0f, group->alpha - step);
        if (group->alpha <= 0.0f) {
            break;
        }
        co_await Engine::NextFrame();
    }
    group->blocksRaycasts = false;
    group->interactable = false;
    // Cleared before the deactivation, which ends the routine.
    fadingOut = false;
    Owner().SetActive(false); // ends this routine too: its owner goes inactive
}

} // namespace Vond::Managers::Menu
