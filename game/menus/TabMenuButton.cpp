#include "game/menus/TabMenuButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/menus/TabMenu.hpp"

namespace Vond::Managers::Menu {

void TabMenuButton::Initialize(const std::string& tabName, int tabIndex, TabMenu& tabMenu) {
    if (Engine::Ui::Text* t = title.Get()) {
        t->text = tabName;
    }
    if (Engine::Ui::Text* t = selectedTitle.Get()) {
        t->text = tabName;
    }
    index = tabIndex;
    menu.Reset(&tabMenu);
}

void TabMenuButton::OnButtonDown() {
    if (TabMenu* m = menu.Get()) {
        m->MoveContainer(index);
    }
}

void TabMenuButton::SetSelected() {
    selected = true;
    ScaleTo(selectedSize, true);
    if (Engine::Ui::Text* t = title.Get()) {
        t->Owner().SetActive(false);
    }
    if (Engine::Ui::Text* t = selectedTitle.Get()) {
        t->Owner().SetActive(true);
    }
}

void TabMenuButton::SetUnselected() {
    selected = false;
    ScaleTo(1.0f, false);
    if (Engine::Ui::Text* t = title.Get()) {
        t->Owner().SetActive(true);
    }
    if (Engine::Ui::Text* t = selectedTitle.Get()) {
        t->Owner().SetActive(false);
    }
}

void TabMenuButton::ScaleTo(float scale, bool rebuildLayout) {
    scaleTween.Kill();
    scaleTween = Engine::Tweens::Scale(Owner(), scale, scaleDuration)
                     .SetEase(scaleEase)
                     .SetUpdate(Engine::TweenUpdate::Unscaled);
    if (rebuildLayout) {
        Engine::Ref<TabMenu> bar = menu;
        scaleTween.OnUpdate([bar] {
            if (TabMenu* m = bar.Get()) {
                m->UpdateLayout();
            }
        });
    }
}

} // namespace Vond::Managers::Menu
