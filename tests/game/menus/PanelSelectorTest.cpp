// The shop's sub-page buttons: each look is put on only where it is set.

#include "game/menus/PanelSelector.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

using Vond::Managers::Menu::PanelSelector;

TEST(PanelSelector, EachLookChangesOnlyWhatItSets) {
    Engine::Runtime runtime(1);
    // Both are filled by the builder during LoadSceneNow, so they can be dereferenced only after
    // it.
    Engine::Ui::Image* imagePtr = nullptr;
    Engine::Ui::Text* textPtr = nullptr;
    runtime.Scenes().Register("Shop", "Shop", [&](Engine::Scene& s) {
        Engine::Object& o = s.CreateObject("Button");
        imagePtr = &o.AddComponent<Engine::Ui::Image>();
        textPtr = &o.CreateChild("Caption").AddComponent<Engine::Ui::Text>();
    });
    runtime.Scenes().LoadSceneNow("Shop");
    auto& image = *imagePtr;
    auto& text = *textPtr;
    // These starting values differ from those of both looks, so a change made by either one shows.
    image.sprite = "plain";
    text.color = glm::vec4(0.5f);

    // The selector stands outside the scene and is wired by hand. It gets a font for both looks
    // but a sprite only for the active one.
    PanelSelector selector;
    selector.image.Reset(&image);
    selector.text.Reset(&text);
    selector.activeSprite = "rounded:20";
    selector.activeFont = PanelSelector::Font{Engine::Ui::FontStyle::Bold, glm::vec4(1.0f, 0.8f, 0.2f, 1.0f)};
    selector.inactiveFont = PanelSelector::Font{Engine::Ui::FontStyle::Normal, glm::vec4(1.0f)};

    selector.SelectPanel();
    EXPECT_EQ(image.sprite, "rounded:20");
    EXPECT_EQ(text.color, glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
    // Deselecting applies the inactive font but has no sprite to put on, so the image stays at
    // rounded:20 and does not go back to plain.
    selector.DeselectPanel();
    EXPECT_EQ(image.sprite, "rounded:20") << "no inactive sprite is set: the image keeps its own";
    EXPECT_EQ(text.fontStyle, Engine::Ui::FontStyle::Normal);
    EXPECT_EQ(text.color, glm::vec4(1.0f));

    PanelSelector empty; // nothing wired: nothing to change, nothing to crash on
    // These calls carry no expectation of their own: returning normally is the check.
    empty.SelectPanel();
    empty.DeselectPanel();
}

} // namespace
