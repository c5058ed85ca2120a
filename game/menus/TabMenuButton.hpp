#pragma once
// A button of the main menu's tab bar: grows to selectedSize while its tab is
// shown and swaps its caption for the bolder selected one. It sits beside an
// Engine::Ui::Button whose click calls OnButtonDown.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Vond::Managers::Menu {

class TabMenu;

class TabMenuButton : public Engine::Behaviour {
public:
    float SelectedSize = 1.2f;  // scale while selected
    float ScaleDuration = 0.2f; // real seconds
    Engine::Ease ScaleEase = Engine::Ease::OutBack;
    Engine::Ref<Engine::Ui::Text> Title;
    Engine::Ref<Engine::Ui::Text> SelectedTitle;
    int Index = 0;
    Engine::Ref<TabMenu> Menu;

    void Initialize(const std::string& tabName, int tabIndex, TabMenu& tabMenu);
    void OnButtonDown();
    // The bar is laid out again on every step of the growth, so the neighbours make room.
    void SetSelected();
    void SetUnselected();
    bool Selected() const { return selected; }

private:
    void ScaleTo(float scale, bool rebuildLayout);
    Engine::Tween scaleTween;
    bool selected = false;
};

} // namespace Vond::Managers::Menu
