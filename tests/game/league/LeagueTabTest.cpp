// The main menu's League page on the real game scenes: the player's league,
// the player's row marked, and a redraw when the standings change.

#include "content/scenes/GameScenes.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/league/LeagueManager.hpp"

#include <gtest/gtest.h>

namespace {

// Steps the real scenes until the main menu is up, then compares the texts on its League page with
// the league manager's model, before and after one match. TextOf searches only the direct children
// of a row, and for a missing row or cell it returns a note in brackets, so a failed comparison
// says what was absent.
std::string TextOf(Engine::Scene& menu, const std::string& row, const std::string& cell) {
    Engine::Object* line = menu.Find(row);
    if (!line) {
        return "(no " + row + ")";
    }
    for (const auto& child : line->Children()) {
        if (child->Name() == cell) {
            return child->GetComponent<Engine::Ui::Text>()->text;
        }
    }
    return "(no " + cell + ")";
}

} // namespace

TEST(LeagueTab, ShowsThePlayersLeagueAndFollowsItsChanges) {
    Engine::Runtime runtime{7};
    Vond::Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    for (int i = 0; i < 5; ++i) {
        runtime.Step(1.0 / 60.0);
    }
    Engine::Scene* menu = runtime.Scenes().GetSceneByName("GameMainMenu");
    ASSERT_TRUE(menu);
    auto* league = Vond::Managers::MainManager::Instance()->GetLeagueManager();
    ASSERT_TRUE(league && league->GetPlayerLeague());
    // A reference into the manager's data, so it shows the standings after the match too.
    const Vond::LeagueSystem::League& table = *league->GetPlayerLeague();

    EXPECT_EQ(menu->Find("LeagueName")->GetComponent<Engine::Ui::Text>()->text, table.LeagueName());
    // Rows on the page are named by place: a player in place 5 is looked up as "Row5".
    const int playerRow = league->GetPlayerOrder()->Order;
    EXPECT_EQ(TextOf(*menu, "Row" + std::to_string(playerRow), "Nick"), "YOU");
    EXPECT_EQ(TextOf(*menu, "Row" + std::to_string(playerRow), "Points"), "0");

    league->CalculateRandomMatchWithPlayer(true);
    // The page is read only after another step, which gives it a frame to redraw in.
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(TextOf(*menu, "Row1", "Nick"), "YOU") << "a win puts the player on top of an empty table";
    EXPECT_EQ(TextOf(*menu, "Row1", "Won"), "1");
    // The expected points come from the model, so the test does not fix how many a win is worth.
    EXPECT_EQ(TextOf(*menu, "Row1", "Points"), std::to_string(league->GetPlayerOrder()->Point));
    EXPECT_EQ(menu->Find("Footnote")->GetComponent<Engine::Ui::Text>()->text,
              "You are 1 of " + std::to_string(table.Orders.size()) + " - Top 2 go up");
}
