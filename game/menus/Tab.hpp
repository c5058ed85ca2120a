#pragma once
// One full-screen page of the main menu's tab row. Pages sit side by side in the
// tab menu's container, one page width apart, in the order of containerOrder.

#include "engine/core/Behaviour.hpp"

#include <glm/vec2.hpp>
#include <string>

namespace Vond::Managers::Menu {

class Tab : public Engine::Behaviour {
public:
    std::string TabName;               // the caption of the page's button
    int ContainerOrder = 0;            // slot from the left, 0 first
    glm::vec2 ContainerPosition{0.0f}; // canvas units inside the container, set by Initialize

    // Places the page in its slot; `size` is the container's size in canvas units.
    virtual void Initialize(glm::vec2 size);
};

} // namespace Vond::Managers::Menu
