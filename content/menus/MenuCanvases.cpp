/*
 * Finds or makes the menu manager's object under the hub, fills gaps in the hub's asset table,
 * then has the detail builders hang their canvases on that object. Objects, components and table
 * entries that already exist are kept. The builders report back through the manager's fields, and
 * gamePanel, once set, marks the whole job as done.
 */
#include "content/menus/MenuCanvases.hpp"

#include "content/currency/CurrencyTemplates.hpp"
#include "content/menus/detail/PanelBuilders.hpp"
#include "content/menus/detail/UiKit.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/frame/audio/AssetManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/menus/MenuManager.hpp"

#include <algorithm>
#include <memory>

namespace Vond::Content {

using Vond::Managers::AssetManager;
using Vond::Managers::Menu::MenuManager;

namespace {

template <typename T> bool HasKey(const std::vector<Vond::Data::DictionaryData<T>>& list, const char* key) {
    return std::any_of(list.begin(), list.end(), [key](const auto& entry) { return entry.Key == key; });
}

// Looks at direct children only and returns the first match, or null; a deeper object of the same
// name is not found.
Engine::Object* FindChild(Engine::Object& parent, const char* name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

void FillAssets(Vond::Managers::MainManager& hub) {
    if (!hub.assetManager) {
        hub.assetManager = std::make_shared<AssetManager>();
    }
    AssetManager& assets = *hub.assetManager;
    if (!HasKey(assets.TemplateData, "CurrencyUI")) {
        Engine::ObjectTemplate counter = CurrencyUITemplate();
        Engine::ObjectTemplate tinted = counter;
        // The lambda holds its own copy of the original build function, so it can run that first
        // and recolour afterwards, when the icon exists.
        tinted.build = [build = counter.build](Engine::Object& root) {
            build(root);
            // The coin icon is the drawn coin (rim and shine in its own colours): untinted.
            for (auto* image : root.GetComponentsInChildren<Engine::Ui::Image>(true)) {
                if (image->Owner().Name() == "Icon") {
                    image->color = MenuKit::kWhite;
                }
            }
        };
        assets.TemplateData.push_back({"CurrencyUI", tinted});
    }
    if (!HasKey(assets.SpriteData, "Coin")) {
        assets.SpriteData.push_back({"Coin", "coin"}); // the drawn gold coin
    }
}

} // namespace

MenuManager& InstallMenus(Engine::Object& hubObject) {
    Engine::Object* menuObject = FindChild(hubObject, "MenuManager");
    if (!menuObject) {
        menuObject = &hubObject.CreateChild("MenuManager");
    }
    MenuManager* menus = menuObject->GetComponent<MenuManager>();
    if (!menus) {
        menus = &menuObject->AddComponent<MenuManager>();
    }
    if (menus->gamePanel) {
        return *menus; // already installed: a second set of canvases would double every button
    }
    // Without a MainManager on the hub object the asset step is skipped and the canvases are still
    // built.
    if (auto* hub = hubObject.GetComponent<Vond::Managers::MainManager>()) {
        FillAssets(*hub);
    }
    // Canvas order in the hierarchy does not matter: sort orders decide.
    detail::BuildTutorialCanvas(*menuObject, *menus);
    detail::BuildGameCanvas(*menuObject, *menus);
    // Must follow BuildGameCanvas: the win panel copies menus.gamePanel as it stands at this
    // moment.
    detail::BuildEndCanvas(*menuObject, *menus);
    detail::BuildSettingsCanvas(*menuObject, *menus);
    detail::BuildLoadingCanvas(*menuObject, *menus);
    detail::BuildFocusCanvas(*menuObject, *menus);
    return *menus;
}

} // namespace Vond::Content
