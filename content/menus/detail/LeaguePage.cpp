/*
 * Lays out a fixed set of table rows once and gives a LeagueTab component references to their
 * cells, so that showing a league only means writing texts and switching rows on. The column
 * constants position the heading cells and the row cells alike, which keeps them lined up. Rows
 * start empty and inactive, and the places of card, rows and footnote follow from the card's top
 * edge.
 */
#include "content/menus/detail/LeaguePage.hpp"

#include "content/menus/detail/UiKit.hpp"
#include "game/menus/LeagueTab.hpp"

namespace Vond::Content::MenuKit {

using Vond::Managers::Menu::LeagueTab;

namespace {

constexpr int kRows = 10;           // lines of the table: the shipped leagues hold nine or ten teams
constexpr float kRowHeight = 84.0f; // canvas units
constexpr float kRowGap = 8.0f;
constexpr float kCardTop = 560.0f; // canvas units above the page's centre
constexpr float kCardWidth = 980.0f;

// The columns, x of the centre and width in canvas units; the team name is left-aligned.
struct Column {
    const char* name;
    const char* heading;
    float x, width;
    bool left; // left-aligned: the team name
};
// x is measured from the row's centre: Place covers -460 to -380, just inside the 940 row's edge
// at -470, and Nick starts at -360. Widening a column can mean moving its neighbours.
constexpr Column kPlace{"Place", "#", -420.0f, 80.0f, false};
constexpr Column kNick{"Nick", "TEAM", -150.0f, 420.0f, true};
constexpr Column kWon{"Won", "W", 120.0f, 90.0f, false};
constexpr Column kLost{"Lost", "L", 210.0f, 90.0f, false};
constexpr Column kAverage{"GoalAverage", "+/-", 315.0f, 120.0f, false};
constexpr Column kPoints{"Points", "PTS", 425.0f, 110.0f, false};
// Drives the header only. The rows name their columns one by one, as each cell goes to its own
// field of RowView, so a new column needs a change in both places.
constexpr Column kColumns[] = {kPlace, kNick, kWon, kLost, kAverage, kPoints};

Engine::Ui::Text& Cell(Engine::Object& row, const Column& column, const std::string& text, float size,
                       glm::vec4 colour) {
    Engine::Ui::Text& cell = Label(row, column.name, text, size, glm::vec2(column.x, 0.0f),
                                   glm::vec2(column.width, kRowHeight), colour);
    if (column.left) {
        cell.alignment = Engine::Ui::Alignment::MiddleLeft;
    }
    cell.outline = false; // small type on a flat row reads better without the outline
    return cell;
}

} // namespace

LeagueTab& BuildLeaguePage(Engine::Object& page) {
    auto& tab = page.AddComponent<LeagueTab>();
    tab.playerRowColour = kPrimary;
    tab.playerTextColour = kInk;
    tab.textColour = kWhite;

    Label(page, "Heading", "LEAGUE", 110.0f, glm::vec2(0.0f, 740.0f), glm::vec2(900.0f, 140.0f), kGold);
    tab.leagueName.Reset(
        &Label(page, "LeagueName", "", 60.0f, glm::vec2(0.0f, 635.0f), glm::vec2(900.0f, 80.0f)));

    // With a pitch of 92 the header and ten rows take 11 * 92 = 1012, plus 40 of margin: a table
    // of 1052 whose centre lies at 560 - 526 = 34. The header sits at 560 - 20 - 46 = 494, Row1 at
    // 402 and Row10 at -426.
    const float pitch = kRowHeight + kRowGap;
    const float tableHeight = (kRows + 1) * pitch + 40.0f;
    const float cardCentre = kCardTop - tableHeight * 0.5f;
    const float headerY = kCardTop - 20.0f - pitch * 0.5f;
    Card(page, "TableCard", glm::vec2(0.0f, cardCentre), glm::vec2(kCardWidth, tableHeight));

    Engine::Object& header = Element(page, "TableHeader", glm::vec2(0.5f), glm::vec2(0.0f, headerY),
                                     glm::vec2(940.0f, kRowHeight));
    for (const Column& column : kColumns) {
        Cell(header, column, column.heading, 36.0f, kSecondary);
    }
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "Row" + std::to_string(i + 1);
        Engine::Object& row = Element(page, name.c_str(), glm::vec2(0.5f),
                                      glm::vec2(0.0f, headerY - static_cast<float>(i + 1) * pitch),
                                      glm::vec2(940.0f, kRowHeight));
        auto& backing = row.AddComponent<Engine::Ui::Image>();
        backing.sprite = "rounded:24";
        backing.color = tab.rowColour;
        backing.raycastTarget = false;
        // The reference is used within this pass only, as adding the next row may move the stored
        // ones.
        LeagueTab::RowView& view = tab.rows.emplace_back();
        view.backing.Reset(&backing);
        view.place.Reset(&Cell(row, kPlace, "", 44.0f, kWhite));
        view.nick.Reset(&Cell(row, kNick, "", 44.0f, kWhite));
        view.won.Reset(&Cell(row, kWon, "", 44.0f, kWhite));
        view.lost.Reset(&Cell(row, kLost, "", 44.0f, kWhite));
        view.goalAverage.Reset(&Cell(row, kAverage, "", 44.0f, kWhite));
        view.points.Reset(&Cell(row, kPoints, "", 44.0f, kGold));
        row.SetActive(false);
    }
    // Follows the table's lower edge, 34 - 526 = -492, so it sits at -552 and moves down by itself
    // when kRows grows.
    tab.footnote.Reset(&Label(page, "Footnote", "", 40.0f,
                              glm::vec2(0.0f, cardCentre - tableHeight * 0.5f - 60.0f),
                              glm::vec2(900.0f, 70.0f)));
    return tab;
}

} // namespace Vond::Content::MenuKit
