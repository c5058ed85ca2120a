/*
 * Checks a panel's fades frame by frame: when it becomes active, how its alpha moves, when touches
 * switch and what state each fade ends in. PanelWorld loads a scene with one panel, hides that
 * panel by hand and then steps the runtime by 0.1 s at a time, so the length of a fade is a known
 * number of frames. The last test uses a recording subclass instead, to see which panels the main
 * menu's manager initialises, in what order and how often.
 */
#include "game/menus/PanelManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/menus/MainMenuManager.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vond::Managers::Menu::PanelManager;

struct PanelWorld : ::testing::Test {
    Engine::Runtime runtime{5};
    Engine::Scene* scene = nullptr;
    PanelManager* panel = nullptr;
    Engine::Ui::CanvasGroup* group = nullptr;

    // The builder sets panel while LoadSceneNow runs, so the load has to come before any use of
    // it. Initialize then supplies the canvas group that group points to.
    void SetUp() override {
        runtime.Scenes().Register("Panels", "Panels", [this](Engine::Scene& s) {
            Engine::Object& o = s.CreateObject("Panel");
            panel = &o.AddComponent<PanelManager>();
            panel->AppearTime = 0.5f;
            panel->DisappearTime = 0.25f;
        });
        scene = runtime.Scenes().LoadSceneNow("Panels");
        panel->Initialize();
        group = panel->CanvasGroup.Get();
        // Each test starts from a fully hidden, inactive panel, whatever state Initialize left the
        // group in.
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
        panel->Owner().SetActive(false);
    }
    // At 0.1 s a step, the 0.5 s fade-in needs about five frames and the 0.25 s fade-out three.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.1);
        }
    }
};

TEST_F(PanelWorld, InitializeAddsTheCanvasGroupWhenThePanelHasNone) {
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(panel->Owner().GetComponent<Engine::Ui::CanvasGroup>(), group);
}

TEST_F(PanelWorld, AppearActivatesAndFadesInOnRealTimeSwitchingTouchesOnlyAtTheEnd) {
    runtime.GetTime().SetTimeScale(0.0f); // a paused game still shows its panels
    panel->Appear();
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    // 0.4 s of a 0.5 s fade leaves alpha short of 1; the two further frames below make 0.6 s and
    // finish it.
    Frames(4);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(panel->IsFading());
}

TEST_F(PanelWorld, DisappearOnAnInactivePanelDoesNothing) {
    // 0.7 is neither end of a fade, so a single fade step or a jump to 0 would show.
    group->alpha = 0.7f;
    panel->Disappear();
    Frames(5);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
}

TEST_F(PanelWorld, FadeOutEndsInactiveAndAReappearContinuesFromTheCurrentAlpha) {
    panel->Appear();
    Frames(6);
    panel->Disappear();
    EXPECT_FALSE(panel->IsShown()) << "on its way out its buttons no longer act";
    Frames(1);
    const float midway = group->alpha;
    EXPECT_LT(midway, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts) << "touches switch only at the end of a fade";
    panel->Appear(); // the first step runs at once, with the last frame's 0.1 s
    EXPECT_TRUE(panel->IsShown());
    // 0.1 s of a 0.5 s fade-in is a rise of 0.2. A fade restarted from 0 would give 0.2 alone,
    // without midway.
    EXPECT_NEAR(group->alpha, midway + 0.2f, 1e-4f) << "up from where the fade-out stopped";
    Frames(3);
    panel->Disappear();
    Frames(5);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

// No frame is stepped here, so both switches must finish inside the calls themselves.
TEST_F(PanelWorld, ZeroFadeTimesSwitchAtOnce) {
    panel->AppearTime = 0.0f;
    panel->DisappearTime = 0.0f;
    panel->Appear();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    panel->Disappear();
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

} // namespace

namespace {

// The main menu's panel list is set by the scene's builder and run when the scene wakes, in list order.
TEST(MainMenuManagerWake, InitializesItsPanelsInListOrderOnce) {
    Engine::Runtime runtime{5};
    // Runs the real Initialize, then notes the object's name. The builder must set log before the
    // scene wakes, because Initialize writes through it.
    struct Recording : PanelManager {
        std::vector<std::string>* log = nullptr;
        void Initialize() override {
            PanelManager::Initialize();
            log->push_back(Owner().Name());
        }
    };
    std::vector<std::string> order;
    runtime.Scenes().Register("Menu", "Menu", [&order](Engine::Scene& s) {
        auto& manager = s.CreateObject("MainMenuManager").AddComponent<Vond::Managers::MainMenuManager>();
        for (const char* name : {"Second", "First"}) {
            auto& panel = s.CreateObject(name).AddComponent<Recording>();
            panel.log = &order;
            manager.PanelsToInitialize.emplace_back(&panel);
        }
        // Same component and same log, but not in the list: if it were initialised too, a third
        // name would break the comparison below.
        s.CreateObject("NotListed").AddComponent<Recording>().log = &order;
    });
    runtime.Scenes().LoadSceneNow("Menu");
    runtime.Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "First"}));
    EXPECT_NE(runtime.FindObject("First")->GetComponent<Engine::Ui::CanvasGroup>(), nullptr);
    EXPECT_EQ(Vond::Managers::MainMenuManager::Instance(),
              runtime.FindObject("MainMenuManager")->GetComponent<Vond::Managers::MainMenuManager>());
}

} // namespace
