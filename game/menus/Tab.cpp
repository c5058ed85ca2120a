/*
 * Turns a page's slot number into a position: with a width of 1000, slot 2 lands at x 2000.
 */
#include "game/menus/Tab.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Vond::Managers::Menu {

void Tab::Initialize(glm::vec2 size) {
    ContainerPosition = glm::vec2(size.x * static_cast<float>(ContainerOrder), 0.0f);
    Engine::Ui::RectTransform::Of(Owner()).anchoredPosition = ContainerPosition;
}

} // namespace Vond::Managers::Menu
