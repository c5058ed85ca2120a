/*
 * Runs the settings panel, which pauses the game while open and passes its toggles' changes to the
 * settings manager. Open and Exit are a pair guarded by one flag, so each pause is matched by a
 * single resume and repeated calls do nothing. Restart and Home act only while the panel is open,
 * and both close it through Exit so that time runs again.
 */
#include "game/menus/SettingsPanel.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "game/frame/utility/TimeManager.hpp"
#include "game/menus/MenuManager.hpp"

namespace Vond::Managers::Menu {

namespace {

Events::EventManager* Bus() {
    return MainManager::Instance()->GetEventManager();
}

} // namespace

void SettingsPanel::Initialize() {
    PanelManager::Initialize();
    SettingsManager* settings = MainManager::Instance()->GetSettingsManager();
    if (!settings) {
        return;
    }
    if (VondToggle* toggle = SoundToggle.Get()) {
        // Each toggle starts from the stored setting. The callbacks hold a bare this, so the panel
        // must outlive their use.
        toggle->Setup(settings->SoundFx(), [this](bool v) { OnSoundChange(v); });
    }
    if (VondToggle* toggle = MusicToggle.Get()) {
        toggle->Setup(settings->Music(), [this](bool v) { OnMusicChange(v); });
    }
    if (VondToggle* toggle = VibToggle.Get()) {
        toggle->Setup(settings->VibOn(), [this](bool v) { OnVibrationChange(v); });
    }
}

void SettingsPanel::Open() {
    if (open) {
        return;
    }
    open = true;
    MenuManager* menus = MainManager::Instance()->GetMenuManager();
    // The same panel serves the main menu and a match; in the menu the match buttons are hidden
    // and the card takes its other height.
    const bool inMenu = menus && menus->MainMenuUp();
    if (Engine::Object* buttons = MatchButtons.Get()) {
        buttons->SetActive(!inMenu);
    }
    if (Engine::Ui::RectTransform* rect = Card.Get()) {
        rect->sizeDelta.y = inMenu ? MenuCardHeight : MatchCardHeight;
    }
    Appear();
    Utility::TimeManager::Pause(kTimeEase, Engine::Ease::OutCirc);
    Bus()->InvokeEvent(EventTypes::OnPause);
}

void SettingsPanel::Exit() {
    if (!open) {
        return;
    }
    // Cleared at once, while the fade-out still runs, so a second press during the fade does
    // nothing and Open can already reverse it.
    open = false;
    Disappear();
    // Back to the speed the game had when it was paused (a dunk's slow motion
    // included), or to what the game's own rules set while it stood still.
    Utility::TimeManager::Resume(kTimeEase, Engine::Ease::OutCirc);
    Bus()->InvokeEvent(EventTypes::OnResume);
}

void SettingsPanel::Toggle() {
    if (open) {
        Exit();
    } else {
        Open();
    }
}

void SettingsPanel::Restart() {
    if (!open) {
        return;
    }
    // The restart and the scene change are raised before Exit, so OnResume comes after both.
    Bus()->InvokeEvent(EventTypes::OnRestartClick);
    Events::EventRunner::LoadSceneStart(false);
    Exit();
}

void SettingsPanel::Home() {
    if (!open) {
        return;
    }
    // Closing comes first: the pause has been answered by its resume before the menu manager
    // starts leaving the match.
    Exit();
    if (MenuManager* menus = MainManager::Instance()->GetMenuManager()) {
        menus->ReturnToMainMenu();
    }
}

void SettingsPanel::OnSoundChange(bool value) {
    if (SettingsManager* settings = MainManager::Instance()->GetSettingsManager()) {
        settings->SetSoundFx(value);
    }
}

void SettingsPanel::OnMusicChange(bool value) {
    if (SettingsManager* settings = MainManager::Instance()->GetSettingsManager()) {
        settings->SetMusic(value);
    }
}

void SettingsPanel::OnVibrationChange(bool value) {
    // The settings manager raises VibrationChange with the new value.
    if (SettingsManager* settings = MainManager::Instance()->GetSettingsManager()) {
        settings->ChangeVib(value);
    }
}

} // namespace Vond::Managers::Menu
