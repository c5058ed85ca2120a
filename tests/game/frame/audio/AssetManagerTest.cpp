/*
 * Fills the four asset lists by hand, lets Initialize index them, then looks entries up by key to
 * show that hits, duplicates, misses and keys of another kind are each answered correctly.
 */
#include "game/frame/audio/AssetManager.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <gtest/gtest.h>

using Vond::Managers::AssetManager;

TEST(AssetManager, FindsListedAssetsByKeyAndNothingElse) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Warning, "is listed twice");
    AssetManager assets;
    auto red = Engine::Material::Unlit(glm::vec4(1, 0, 0, 1));
    auto blue = Engine::Material::Unlit(glm::vec4(0, 0, 1, 1));
    assets.SpriteData = {{"Coin", "coin_icon"}, {"Gem", "gem_icon"}};
    assets.TemplateData = {{"CurrencyUI", Engine::ObjectTemplate{"CurrencyUI", [](Engine::Object&) {}}}};
    // The same key with two different materials lets the lookup below tell which of the two
    // entries was kept.
    assets.MaterialData = {{"Team", red}, {"Team", blue}};
    assets.TextureData = {{"Sand", "sand_albedo"}};
    Engine::LogCapture log;
    assets.Initialize();

    // Stops the test on a miss, since the next line dereferences the pointer.
    ASSERT_NE(assets.GetSprite("Gem"), nullptr);
    EXPECT_EQ(*assets.GetSprite("Gem"), "gem_icon");
    ASSERT_NE(assets.GetTemplate("CurrencyUI"), nullptr);
    EXPECT_EQ(assets.GetTemplate("CurrencyUI")->name, "CurrencyUI");
    EXPECT_EQ(assets.GetMaterial("Team"), red) << "a key listed twice keeps its first entry";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "AssetManager: material key 'Team' is listed twice; the first entry is kept"),
              1);
    EXPECT_EQ(*assets.GetTexture("Sand"), "sand_albedo");
    // Each kind has its own keys, and a missing key is none.
    EXPECT_EQ(assets.GetSprite("Sand"), nullptr);
    // Coin is a sprite key here, so a hit would mean that templates and sprites share one index.
    EXPECT_EQ(assets.GetTemplate("Coin"), nullptr);
    EXPECT_EQ(assets.GetMaterial("Missing"), nullptr);
    EXPECT_EQ(assets.GetTexture(""), nullptr);
}
