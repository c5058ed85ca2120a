/*
 * Passes a click on to TabMenu::MoveContainer with the stored index and leaves its own look alone;
 * the menu then calls SetSelected or SetUnselected. Initialize has to come first, as both the
 * click and the bar's new layout during growth go through Menu.
 */
#include "game/menus/TabMenuButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/menus/TabMenu.hpp"

namespace Vond::Managers::Menu {

void TabMenuButton::Initialize(const std::string& tabName, int tabIndex, TabMenu& tabMenu) {
    if (Engine::Ui::Text* t = Title.Get()) {
        t->text = tabName;
    }
    if (Engine::Ui::Text* t = SelectedTitle.Get()) {
        t->text = tabName;
    }
    Index = tabIndex;
    Menu.Reset(&tabMenu);
}

void TabMenuButton::OnButtonDown() {
    if (TabMenu* m = Menu.Get()) {
        m->MoveContainer(Index);
    }
}

void TabMenuButton::SetSelected() {
    selected = true;
    ScaleTo(SelectedSize, true);
    if (Engine::Ui::Text* t = Title.Get()) {
        t->Owner().SetActive(false);
    }
    if (Engine::Ui::Text* t = SelectedTitle.Get()) {
        t->Owner().SetActive(true);
    }
}

void TabMenuButton::SetUnselected() {
    selected = false;
    // Shrinking doesn't lay the bar out itself; it relies on the growing button, whose tween does
    // so at each step.
    ScaleTo(1.0f, false);
    if (Engine::Ui::Text* t = Title.Get()) {
        t->Owner().SetActive(true);
    }
    if (Engine::Ui::Text* t = SelectedTitle.Get()) {
        t->Owner().SetActive(false);
    }
}

void TabMenuButton::ScaleTo(float scale, bool rebuildLayout) {
    // Drops the previous scale tween, so that a quick change of selection doesn't leave two of
    // them writing the same scale.
    scaleTween.Kill();
    scaleTween = Engine::Tweens::Scale(Owner(), scale, ScaleDuration)
                     .SetEase(ScaleEase)
                     .SetUpdate(Engine::TweenUpdate::Unscaled);
    if (rebuildLayout) {
        Engine::Ref<TabMenu> bar = Menu;
        scaleTween.OnUpdate([bar] {
            if (TabMenu* m = bar.Get()) {
                m->UpdateLayout();
            }
        });
    }
}

} // namespace Vond::Managers::Menu
