#pragma once
// The league page of the main menu: the standings of the league the player's
// team is in, read-only, with the player's row marked. It redraws whenever the
// league manager's standings change (a developer shortcut on this menu).

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/Tab.hpp"

#include <cstdint>
#include <glm/vec4.hpp>
#include <limits>
#include <vector>

namespace Vond::Managers::Menu {

class LeagueTab : public Tab {
public:
    // One line of the table, built by the menu scene; a line without a row to show is hidden.
    struct RowView {
        Engine::Ref<Engine::Ui::Image> backing;
        Engine::Ref<Engine::Ui::Text> place, nick, won, lost, goalAverage, points;
    };
    Engine::Ref<Engine::Ui::Text> leagueName;
    Engine::Ref<Engine::Ui::Text> footnote; // the player's place, or why there is no table
    std::vector<RowView> rows;
    glm::vec4 rowColour{1.0f, 1.0f, 1.0f, 0.06f};
    glm::vec4 playerRowColour{1.0f, 0.71f, 0.15f, 1.0f};
    glm::vec4 textColour{1.0f};
    glm::vec4 playerTextColour{0.1f, 0.15f, 0.25f, 1.0f};

    // Fills the table from the league manager's standings now.
    void Refresh();
    void Update() override;

private:
    std::uint64_t shownRevision = std::numeric_limits<std::uint64_t>::max();
};

} // namespace Vond::Managers::Menu
