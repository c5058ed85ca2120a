#pragma once
// One sub-page button of a panel (the shop's pages): its image and caption
// take the active look while its page is chosen and the inactive look
// otherwise. A look left empty keeps what the element shows.

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <optional>
#include <string>

namespace Vond::Managers::Menu {

struct PanelSelector {
    // A caption's look: the interface draws shapes and one typeface, so a
    // "font" is its style and colour.
    struct Font {
        Engine::Ui::FontStyle style = Engine::Ui::FontStyle::Bold;
        glm::vec4 color{1.0f};
    };

    Engine::Ref<Engine::Ui::Image> image;
    Engine::Ref<Engine::Ui::Text> text;
    std::string activeSprite; // sprite names; empty: not set
    std::string inactiveSprite;
    std::optional<Font> activeFont;
    std::optional<Font> inactiveFont;

    void SelectPanel() const;
    void DeselectPanel() const;
};

} // namespace Vond::Managers::Menu
