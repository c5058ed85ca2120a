/*
 * Passes the panel's show and hide calls on to the circle transition, with the panel's own times.
 */
#include "game/menus/LoadingPanel.hpp"

#include "engine/core/Object.hpp"

namespace Vond::Managers::Menu {

void LoadingPanel::Appear(const Events::EventArgs* args) {
    // A null record casts to null as well, so it ends up as a restart.
    const auto* flag = dynamic_cast<const Events::BoolArgs*>(args);
    const bool finishGame = flag ? flag->Value : false;
    Owner().SetActive(true);
    if (LooneyToonsScript* circle = LooneyToons.Get()) {
        circle->CloseTheCircle(AppearTime, finishGame);
    }
}

void LoadingPanel::Disappear() {
    if (LooneyToonsScript* circle = LooneyToons.Get()) {
        circle->OpenTheCircle(DisappearTime);
    }
}

void LoadingPanel::Close() {
    Owner().SetActive(false);
}

bool LoadingPanel::IsCovering() const {
    const LooneyToonsScript* circle = LooneyToons.Get();
    // Uses the same half-unit tolerance as the touch blocker: with an open width of 1000, 999.4
    // covers and 999.6 does not.
    return circle && Owner().ActiveInHierarchy() && circle->Width() < circle->OpenWidth() - 0.5f;
}

} // namespace Vond::Managers::Menu
