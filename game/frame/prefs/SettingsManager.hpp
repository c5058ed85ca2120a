#pragma once
// The player's three switches (sound effects, music, vibration), read once at
// start-up and written to the store at once by every setter.

namespace Vond::Managers {

class SettingsManager {
public:
    void Initialize();
    bool VibOn() const { return vibOn; }
    bool SoundFx() const { return soundFx; }
    void SetSoundFx(bool value);
    bool Music() const { return music; }
    void SetMusic(bool value);
    void ChangeVib(bool newVib);

private:
    bool vibOn = true;
    bool soundFx = true;
    bool music = true;
};

} // namespace Vond::Managers
