#pragma once
// Puts the menu manager and its canvases into the manager scene: the game
// panel, the tutorial hint, the win and fail panels, the settings (pause)
// panel and the loading circle. Call it from the manager scene's builder with
// the hub's object, before the scene wakes; it uses the hub's "MenuManager"
// child when there is one and creates it otherwise, and gives the hub's asset
// table the "CurrencyUI" counter and the "Coin" sprite when it lacks them.
// A second call on the same hub changes nothing.

namespace Engine {
class Object;
}
namespace Vond::Managers::Menu {
class MenuManager;
}

namespace Vond::Content {

Vond::Managers::Menu::MenuManager& InstallMenus(Engine::Object& hubObject);

} // namespace Vond::Content
