#pragma once
// The outfit panel: pages through the categories, shows every item (locked,
// owned or worn) and the category's colours, and re-dresses the player's
// athlete on every change.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/customisation/shop/CustomizationItemContainer.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <vector>

namespace Vond::Customisation {

class UpdateSkin;

class CustomizationPanel : public Engine::Behaviour {
public:
    Engine::ObjectTemplate customizationItem; // builds one CustomizationItem
    Engine::ObjectTemplate colorItem;         // builds one CustomizationColor
    Engine::Ref<Engine::Ui::Image> containerIcon;
    Engine::Ref<Engine::Ui::Text> containerName;
    Engine::Ref<Engine::Object> colorPanel;
    Engine::Ref<UpdateSkin> playerSkin;
    std::vector<CustomizationItemContainer> custDatas;
    int index = 0;
    Engine::Ref<Engine::Object> child;

    static constexpr float kPageFadeSeconds = 0.3f;
    static constexpr float kOpenSeconds = 0.75f;

    void Initialize();
    void Open();
    void Close();
    void TopButton(int value);
    void UpdateSelection(const Vond::Managers::Events::EventArgs* args = nullptr);

private:
    Engine::Ui::CanvasGroup& GroupOf(Engine::Object& o);
    Vond::Managers::Events::ListenerHandle selectedListener;
    Engine::Tween pageFade, panelFade;
};

} // namespace Vond::Customisation
