/*
 * Exercises loading, unloading and activating scenes through the runtime's scene manager. Scenes
 * are registered with a name, a path and a callback that fills them with objects. LoadSceneNow
 * hands back the built scene at once, while the async calls return an operation whose result the
 * tests read after the next Step.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct SceneFixture : ::testing::Test {
    Runtime rt;
    // Counts runs of the Level callback, which lets a test tell a requested load from a finished
    // one.
    int builds = 0;
    void SetUp() override {
        rt.Scenes().Register("Base", "Scenes/Base.scene", [](Scene& s) { s.CreateObject("base"); });
        rt.Scenes().Register("Level", "Scenes/Level.scene", [this](Scene& s) {
            ++builds;
            s.CreateObject("level").CreateChild("inner");
        });
    }
};
} // namespace

TEST_F(SceneFixture, AdditiveLoadCompletesOnALaterFrameByNameOrPath) {
    rt.Scenes().LoadSceneNow("Base");
    auto op = rt.Scenes().LoadSceneAsync("Scenes/Level.scene");
    EXPECT_FALSE(op->IsDone());
    // The request alone builds nothing; the callback runs during the Step below.
    EXPECT_EQ(builds, 0);
    rt.Step(1.0 / 60);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetScene()->Name(), "Level");
    EXPECT_EQ(rt.Scenes().SceneCount(), 2u);
    EXPECT_EQ(&rt.Scenes().GetSceneAt(1), op->GetScene());
    EXPECT_EQ(rt.Scenes().ActiveScene()->Name(), "Base") << "loading additively keeps the active scene";
    EXPECT_NE(rt.FindObject("inner"), nullptr);
}

TEST_F(SceneFixture, UnloadTearsTheSceneDownAndHandlesGoMissing) {
    rt.Scenes().LoadSceneNow("Base");
    Scene* level = rt.Scenes().LoadSceneNow("Level");
    // A Ref tests false once its object is destroyed, whereas a plain pointer would be left
    // dangling by the unload.
    Ref<Object> inner(level->Find("inner"));
    auto op = rt.Scenes().UnloadSceneAsync("Level");
    rt.Step(1.0 / 60);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(inner);
    EXPECT_EQ(rt.Scenes().SceneCount(), 1u);
    EXPECT_EQ(rt.Scenes().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneFailsWithOneErrorLine) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "Scene 'Nowhere' couldn't be loaded");
    LogCapture log;
    auto op = rt.Scenes().LoadSceneAsync("Nowhere");
    rt.Step(1.0 / 60);
    // A failed load still counts as done, so code that waits on IsDone does not wait for ever.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST_F(SceneFixture, ActiveSceneMovesOnWhenItIsUnloaded) {
    Scene* base = rt.Scenes().LoadSceneNow("Base");
    Scene* level = rt.Scenes().LoadSceneNow("Level");
    EXPECT_TRUE(rt.Scenes().SetActiveScene(level));
    // New objects go into the active scene, here Level and not the first-loaded Base.
    EXPECT_EQ(&rt.CreateObject("new").GetScene(), level);
    rt.Scenes().UnloadSceneAsync("Level");
    rt.Step(1.0 / 60);
    EXPECT_EQ(rt.Scenes().ActiveScene(), base);
}
