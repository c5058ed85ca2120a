#pragma once
// The scenes of the level flow: the boot scene "EmptyScene", the short-lived
// "LevelLoaderScene", and the match level "DeveloperTavik"; plus the way into a
// level that skips the main menu (headless runs and tests).

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Vond::Content {

void RegisterLevelScenes(Engine::SceneManager& scenes);
// What the main menu's play button does: load the level loader, drop the menu.
// Called right after the manager scene has loaded, the menu is built and torn
// down in the same scene step, before any of it updates or draws.
void StartLevelSkippingMenu(Engine::SceneManager& scenes);

} // namespace Vond::Content
