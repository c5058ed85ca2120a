#pragma once
// Builders of the manager scene's menu canvases, one per canvas; each wires
// its panel into the menu manager. Sort orders keep the menus over the match
// canvas and the loading circle over everything.

#include "engine/core/Object.hpp"
#include "game/menus/MenuManager.hpp"

namespace Vond::Content::detail {

inline constexpr int kTutorialSortOrder = 15;
inline constexpr int kGamePanelSortOrder = 20;
inline constexpr int kEndPanelSortOrder = 30;
inline constexpr int kLeaderboardSortOrder = 35;
inline constexpr int kSettingsSortOrder = 40;
inline constexpr int kLoadingSortOrder = 50;
// The keyboard's focus frame, over all it can point at (the adverts' too).
inline constexpr int kFocusSortOrder = 70;

void BuildGameCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);
void BuildTutorialCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);
void BuildEndCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);
void BuildSettingsCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);
void BuildLoadingCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);
void BuildFocusCanvas(Engine::Object& menuObject, Vond::Managers::Menu::MenuManager& menus);

} // namespace Vond::Content::detail
