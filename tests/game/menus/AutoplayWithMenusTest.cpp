// Whole matches of the real match scene with the menus installed, played by
// the autopilot the way `--autoplay` runs them: it taps the end panel's button
// after each end, and no end panel may stay over (or block the first tap of)
// the next match.

#include "MenuFixture.hpp"

#include "content/scenes/LevelScenes.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "game/devtools/AutoplayRunner.hpp"

namespace MenusTest {

TEST(AutoplayWithMenus, MatchesRestartWithNoEndPanelInTheWay) {
    Engine::Runtime runtime(11);
    RegisterMenuScenes(runtime.Scenes(), false);
    runtime.Scenes().LoadSceneNow("ManagerScene");
    Vond::Content::StartLevelSkippingMenu(runtime.Scenes());
    Engine::HeadlessPlatform platform;

    Vond::DevTools::AutoplaySettings settings;
    settings.Matches = 2;
    settings.Seed = 29;
    Vond::DevTools::AutoplayRunner runner(runtime, settings);
    auto& menus = *Vond::Managers::MainManager::Instance()->GetMenuManager();
    int framesCovered = 0;
    int matches = 0;
    const bool ok = runner.Run(
        platform, [&](const Vond::DevTools::MatchRecord&) { ++matches; },
        [&] {
            if (runner.Stats().InMatch() &&
                (MenuFixture::Shown(menus.SuccessPanel()) || MenuFixture::Shown(menus.FailPanel()))) {
                ++framesCovered;
            }
        });
    EXPECT_TRUE(ok) << runner.Error();
    EXPECT_EQ(matches, 2);
    EXPECT_EQ(framesCovered, 0);
    EXPECT_TRUE(MenuFixture::Shown(menus.GetGamePanel()));
}

} // namespace MenusTest
