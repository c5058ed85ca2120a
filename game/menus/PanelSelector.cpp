/*
 * Gives a sub-page button its active or inactive look, both methods passing their sprite and font
 * to one helper.
 */
#include "game/menus/PanelSelector.hpp"

namespace Vond::Managers::Menu {

namespace {

void Show(const PanelSelector& selector, const std::string& sprite,
          const std::optional<PanelSelector::Font>& font) {
    // Image and caption are handled apart, so a missing image or sprite name doesn't hold back the
    // caption.
    if (Engine::Ui::Image* image = selector.image.Get(); image && !sprite.empty()) {
        image->sprite = sprite;
    }
    if (Engine::Ui::Text* text = selector.text.Get(); text && font) {
        text->fontStyle = font->style;
        text->color = font->color;
    }
}

} // namespace

void PanelSelector::SelectPanel() const {
    Show(*this, activeSprite, activeFont);
}

void PanelSelector::DeselectPanel() const {
    Show(*this, inactiveSprite, inactiveFont);
}

} // namespace Vond::Managers::Menu
