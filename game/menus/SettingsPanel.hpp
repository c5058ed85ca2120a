#pragma once
// The settings and pause panel: sound, music and vibration switches, and
// during a match "Resume", "Restart" and "Main menu". Opening it eases the
// game to a stop over 0.3 s of real time and raises OnPause; closing eases it
// back to the speed it had (a dunk's slow motion stays slow) and raises
// OnResume. The panel's own animations and switches run on real time, so they
// move while the game stands still.

#include "engine/core/Ref.hpp"
#include "game/menus/PanelManager.hpp"
#include "game/menus/VondToggle.hpp"

namespace Engine::Ui {
class RectTransform;
}

namespace Vond::Managers::Menu {

class SettingsPanel : public PanelManager {
public:
    static constexpr float kTimeEase = 0.3f; // real s to stop or restart the game

    Engine::Ref<VondToggle> SoundToggle;
    Engine::Ref<VondToggle> MusicToggle;
    Engine::Ref<VondToggle> VibToggle;
    // Shown only when a match is open: restart and the way home make no sense in the menu.
    Engine::Ref<Engine::Object> MatchButtons;
    // The card behind the switches: its height (canvas units) follows what it
    // holds, so the menu's card, without the match buttons, has no empty third.
    Engine::Ref<Engine::Ui::RectTransform> Card;
    float MatchCardHeight = 0.0f;
    float MenuCardHeight = 0.0f;

    // Sets the switches from the settings manager.
    void Initialize() override;

    void Open();
    void Exit();
    // Open when closed, close when open (the Escape key and the pause button).
    void Toggle();
    void Restart();
    void Home();
    // The privacy and rating entries of a store build; nothing to do here.
    void Privacy() {}
    void Rate() {}

    void OnSoundChange(bool value);
    void OnMusicChange(bool value);
    void OnVibrationChange(bool value);

private:
    bool open = false;
};

} // namespace Vond::Managers::Menu
