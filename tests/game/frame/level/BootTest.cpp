/*
 * Checks three ways into a playable state: booting through the empty scene, choosing a scene from
 * the saved level number, and placing a level template inside a scene. Each test registers its
 * scenes before loading, since they are looked up by name or path, and then steps frames so the
 * loading can finish. The results are read from the scenes and objects that remain.
 */
#include "LevelFlowFixture.hpp"

#include "game/frame/events/EventRunner.hpp"
#include "game/frame/level/LevelTemplate.hpp"
#include "game/frame/level/SceneLoader.hpp"

TEST_F(LevelFlowFixture, EmptySceneBootClearsOtherScenesAndBringsUpTheHub) {
    Vond::Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().Register("Stray", "Stray", [](Engine::Scene& s) { s.CreateObject("x"); });
    runtime.Scenes().LoadSceneNow("Stray");
    runtime.Scenes().LoadSceneNow("EmptyScene");
    // Stray is loaded both before and after the empty scene, so the boot has to clear a scene that
    // arrives late as well.
    runtime.Scenes().LoadSceneNow("Stray");
    Frames(10);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < runtime.Scenes().SceneCount(); ++i) {
        names.push_back(runtime.Scenes().GetSceneAt(i).Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ManagerScene", "GameMainMenu"}));
    EXPECT_TRUE(Hub().IsInitialized());
}

TEST_F(LevelFlowFixture, SceneLoaderReplacesEverySceneWithTheSavedLevelsScene) {
    struct Case {
        int level; // -1: nothing saved
        const char* expected;
    } cases[] = {{-1, "A"}, {3, "B"}, {-3, "B"}};
    // With two names, level 3 gives 3 % 2 = 1 and so B. In C++ -3 % 2 is -1, which is no valid
    // index, so the case of -3 guards the handling of negative levels.
    for (const Case& c : cases) {
        // A new runtime for each case keeps the saved level and the loaded scenes from carrying
        // over.
        Engine::Runtime fresh(1);
        if (c.level != -1) {
            fresh.Get<Engine::PrefsStore>().SetInt("Level", c.level);
        }
        fresh.Scenes().Register("A", "A", [](Engine::Scene&) {});
        fresh.Scenes().Register("B", "B", [](Engine::Scene&) {});
        fresh.Scenes().Register("Boot", "Boot", [](Engine::Scene& s) {
            s.CreateObject("Loader").AddComponent<Vond::Utility::SceneLoader>().SceneNames = {"A", "B"};
        });
        fresh.Scenes().LoadSceneNow("Boot");
        for (int f = 0; f < 3; ++f) {
            fresh.Step(1.0 / 60.0);
        }
        ASSERT_EQ(fresh.Scenes().SceneCount(), 1u) << c.level;
        EXPECT_EQ(fresh.Scenes().GetSceneAt(0).Name(), c.expected) << c.level;
    }
}

TEST_F(LevelFlowFixture, TemplateLevelsAreInstantiatedIntoTheLevelScene) {
    runtime.Scenes().Register("TemplateLevel", "Scenes/TemplateLevel.scene", [](Engine::Scene& s) {
        // An authoring copy of a template, removed when the real one is placed.
        s.CreateObject("Placeholder").AddComponent<Vond::Managers::Scene::LevelTemplate>();
    });
    auto levelTemplate = [](const char* name) {
        return Engine::ObjectTemplate{
            name, [](Engine::Object& root) { root.AddComponent<Vond::Managers::Scene::LevelTemplate>(); }};
    };
    Levels().levelType = Vond::Managers::LevelTypes::Template;
    Levels().LevelTemplates = {levelTemplate("Beach"), levelTemplate("Dunes")};
    Levels().TemplateLevelScene = {"Scenes/TemplateLevel.scene"};
    // The second template is chosen, so a loader that simply took the first would fail the name
    // check.
    Store().SetInt("Level", 1);
    // Templates, scene path and saved level must all be set before this call, which boots the hub
    // and enters the level.
    BootIntoLevel();

    Engine::Object* instance = Hub().LastLoadedSceneTemplate();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "Dunes");
    EXPECT_EQ(&instance->GetScene(), runtime.Scenes().GetSceneByName("TemplateLevel"));
    EXPECT_EQ(runtime.FindObject("Placeholder"), nullptr);
    EXPECT_EQ(Count("LevelLoaded tutorialLevelCount=0 totalLevelCount=2 shuffle=false sceneMode=false"), 1);
    EXPECT_EQ(log.Count("Initalized Level: Dunes"), 1);

    Vond::Managers::Events::EventRunner::LevelRestart();
    Frames(70);
    // The restart loads the scene with its placeholder again, so a count of one covers both the
    // placeholder and the earlier instance.
    EXPECT_EQ(runtime.FindAll<Vond::Managers::Scene::LevelTemplate>().size(), 1u)
        << "the old instance is gone";
}
