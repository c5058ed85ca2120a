#pragma once
// Covers scene changes with the circle transition: LoadSceneStart closes it
// (and, closed, restarts or finishes the level), LoadSceneFinish opens it.
// appearTime and disappearTime are the closing and opening times.

#include "game/menus/LooneyToonsScript.hpp"
#include "game/menus/PanelManager.hpp"

namespace Vond::Managers::Menu {

class LoadingPanel : public PanelManager {
public:
    Engine::Ref<LooneyToonsScript> LooneyToons;

    // The record's value says whether the level finished (LevelFinish) or is
    // restarted (LevelRestart, also for no record or one of another kind).
    void Appear(const Events::EventArgs* args) override;
    void Disappear() override;
    // Hides the transition's object.
    void Close();
    // The circle is closed or on its way: the screen is covered.
    bool IsCovering() const;
};

} // namespace Vond::Managers::Menu
