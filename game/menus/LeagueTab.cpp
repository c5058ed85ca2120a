/*
 * Draws the standings into a fixed set of prepared lines. Update compares the league manager's
 * revision with the one last drawn and calls Refresh when they differ, so the texts are not
 * rebuilt each frame. Refresh copes with a missing manager or league by hiding the lines and
 * saying so in the footnote.
 */
#include "game/menus/LeagueTab.hpp"

#include "engine/core/Object.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/league/LeagueManager.hpp"

#include <string>

namespace Vond::Managers::Menu {

namespace {

void Write(const Engine::Ref<Engine::Ui::Text>& text, const std::string& value, glm::vec4 colour) {
    if (Engine::Ui::Text* t = text.Get()) {
        t->text = value;
        t->color = colour;
    }
}

// Generated names come half in lower case; a table reads better with every name capitalised.
std::string Capitalised(std::string nick) {
    // Works on ASCII letters alone: "bob" becomes "Bob", while a name that starts with a digit or
    // another byte stays as it is.
    if (!nick.empty() && nick[0] >= 'a' && nick[0] <= 'z') {
        nick[0] = static_cast<char>(nick[0] - 'a' + 'A');
    }
    return nick;
}

std::string Signed(int value) {
    // std::to_string already writes the minus sign, so 3 gives "+3", 0 gives "0" and -2 gives
    // "-2".
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

} // namespace

void LeagueTab::Update() {
    Vond::LeagueSystem::LeagueManager* league = MainManager::Instance()->GetLeagueManager();
    const std::uint64_t revision = league ? league->Revision() : 0;
    // shownRevision starts at the largest value, so the first Update draws the table even when
    // there is no league manager and the revision counts as 0.
    if (revision != shownRevision) {
        Refresh();
    }
}

void LeagueTab::Refresh() {
    Vond::LeagueSystem::LeagueManager* manager = MainManager::Instance()->GetLeagueManager();
    shownRevision = manager ? manager->Revision() : 0;
    const Vond::LeagueSystem::League* league = manager ? manager->GetPlayerLeague() : nullptr;
    Write(leagueName, league ? league->LeagueName() : std::string("LEAGUE"), textColour);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowView& view = rows[i];
        // Standings longer than the table are cut off at the last line; the footnote still gives
        // the player's place.
        const bool shown = league && i < league->Orders.size();
        if (Engine::Ui::Image* backing = view.backing.Get()) {
            backing->Owner().SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        const Vond::LeagueSystem::LeagueOrder& row = *league->Orders[i];
        // Priority 1 marks the player's own row, which gets the highlight colours and "YOU" in
        // place of its name.
        const bool player = row.Priority == 1;
        if (Engine::Ui::Image* backing = view.backing.Get()) {
            backing->color = player ? playerRowColour : rowColour;
        }
        const glm::vec4 ink = player ? playerTextColour : textColour;
        Write(view.place, std::to_string(row.Order), ink);
        Write(view.nick, player ? std::string("YOU") : Capitalised(row.Nick), ink);
        Write(view.won, std::to_string(row.WinCount), ink);
        Write(view.lost, std::to_string(row.LoseCount), ink);
        Write(view.goalAverage, Signed(row.GoalAverage), ink);
        Write(view.points, std::to_string(row.Point), ink);
    }
    std::string line = "The league is not running";
    if (league) {
        const auto player = league->GetPlayer();
        // A league was obtained through the manager, so the manager is not null here.
        line = "Top " + std::to_string(manager->GetLeagueData()->NextLeagueOrder) + " go up";
        if (player) {
            // For example "You are 3 of 10 - Top 2 go up".
            line = "You are " + std::to_string(player->Order) + " of " +
                   std::to_string(league->Orders.size()) + " - " + line;
        }
    }
    Write(footnote, line, textColour);
}

} // namespace Vond::Managers::Menu
