// Not a check: renders the menus off-screen and writes PNGs for looking at,
// when DUNEWAVE_MENU_SHOTS names a folder. Skipped otherwise. The window is
// 540x960 unless DUNEWAVE_MENU_SHOTS_SIZE gives another, e.g. "1080x1920".
//   DUNEWAVE_MENU_SHOTS=/tmp/shots ./menu_shots_tests

#include "tests/game/menus/MenuFixture.hpp"

#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/render/PngWriter.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/menus/SettingsPanel.hpp"
#include "game/menus/TabMenu.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using Vond::Managers::Menu::TabMenu;

namespace MenusTest {

// Drives one runtime through the screens in a fixed order. Each step starts from the state the one
// before it left, so moving or dropping a step changes the later pictures.
TEST(MenuShots, WritesTheMenuScreensAsPng) {
    const char* folder = std::getenv("DUNEWAVE_MENU_SHOTS");
    // An empty value counts as unset.
    if (!folder || !*folder) {
        GTEST_SKIP() << "set DUNEWAVE_MENU_SHOTS to a folder to write the screens";
    }
    std::filesystem::create_directories(folder);
    Engine::SdlPlatformOptions options;
    options.offscreen = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    if (const char* size = std::getenv("DUNEWAVE_MENU_SHOTS_SIZE")) {
        // sscanf returns how many numbers it read: "1080x1920" gives 2, while "1080" gives 1 and
        // ends the test.
        ASSERT_EQ(std::sscanf(size, "%dx%d", &options.windowWidth, &options.windowHeight), 2) << size;
    }
    options.fixedFrameSeconds = 1.0 / 60.0;
    Engine::SdlPlatform platform(options);
    ASSERT_TRUE(platform.Ok()) << platform.Error();

    Engine::Runtime runtime(3);
    runtime.Get<Engine::PrefsStore>().SetInt("Currency0", 1240);
    RegisterMenuScenes(runtime.Scenes(), false);
    runtime.Scenes().LoadSceneNow("ManagerScene");
    // Steps whole frames at 60 a second and cuts off any fraction: 0.25 seconds is 15 frames. The
    // rate has to match fixedFrameSeconds above, or the seconds passed in no longer mean game
    // time.
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            platform.PumpEvents(runtime);
            runtime.Step(platform.FrameSeconds(runtime));
            platform.Present(runtime);
        }
    };
    auto shot = [&](const char* name) {
        // The capture is requested before the frame it takes, so a frame has to run before the
        // pixels are read.
        platform.CaptureNextFrame();
        // The extra microsecond keeps the product just above 1; if rounding left it under 1, the
        // cast would give no frame at all.
        run(1.0 / 60.0 + 1e-6);
        EXPECT_TRUE(Engine::WritePng((std::filesystem::path(folder) / name).string(),
                                     platform.CapturedWidth(), platform.CapturedHeight(),
                                     platform.CapturedPixels()));
    };
    using Vond::Managers::Events::EventRunner;
    auto& menus = *Vond::Managers::MainManager::Instance()->GetMenuManager();
    run(0.5);
    shot("main-menu.png");
    TabMenu& tabs = *runtime.FindFirst<TabMenu>();
    // Tab 4 is the shop; the 36 frames that follow let the slide finish before the picture.
    tabs.MoveContainer(4);
    run(0.6);
    shot("tab-shop.png");
    tabs.MoveContainer(2);
    run(0.6);
    menus.GetSettingsPanel()->Open();
    run(0.5);
    shot("settings-menu.png");
    menus.GetSettingsPanel()->Exit();
    run(0.5);
    runtime.Scenes().LoadSceneAsync("LevelLoaderScene");
    runtime.Scenes().UnloadSceneAsync("GameMainMenu");
    run(1.5);
    shot("match-start.png");
    EventRunner::LevelStart();
    run(2.0);
    menus.GetSettingsPanel()->Open();
    run(0.5);
    shot("pause.png");
    menus.GetSettingsPanel()->Exit();
    run(0.5);
    EventRunner::LevelSuccess();
    run(3.0);
    shot("win.png");
    EventRunner::LoadSceneStart(false);
    run(0.25);
    shot("circle.png");
    run(2.0);
    // No frame runs between these two events, so the level fails before it has played a step.
    EventRunner::LevelStart();
    EventRunner::LevelFail();
    run(2.5);
    shot("fail.png");
}

} // namespace MenusTest
