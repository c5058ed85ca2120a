#pragma once

namespace Vond::Managers::Menu {

// Something a screen's owner initialises once after building it: the menu
// manager and the main menu run Initialize() on every component under them
// that implements this, inactive ones included, in hierarchy order.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Vond::Managers::Menu
