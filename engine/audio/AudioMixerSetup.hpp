#pragma once
// The shape of a mixer: its groups under "Master" and the parameters exposed
// to game code by name. Editor data in spirit; Default() is the game's mixer.

#include <string>
#include <vector>

namespace Engine {

struct AudioMixerSetup {
    // What an exposed parameter drives.
    enum class Kind {
        Volume,        // group attenuation in dB: 0 full, -80 (or lower) silent, at most +20
        LowpassCutoff, // group low-pass cut-off in Hz, 10 to 22000
    };

    struct Group {
        std::string name;
        std::string parent = "Master"; // must be "Master" or a group listed earlier
        float volumeDb = 0.0f;         // starting attenuation
        bool lowpass = false;          // a low-pass filter sits on the group (implied by a cut-off parameter)
        float cutoffHz = 22000.0f;     // starting cut-off, when filtered
    };

    struct Parameter {
        std::string name;  // what SetFloat/GetFloat take
        std::string group; // "Master" or a listed group
        Kind kind = Kind::Volume;
    };

    float masterVolumeDb = 0.0f;
    std::vector<Group> groups;
    std::vector<Parameter> parameters;

    // Master with "Sound" and "Music"; "MasterVolume", "SoundVolume", "MusicVolume" and
    // "MusicLowpass" (the music's filter starts open at 22000 Hz).
    static AudioMixerSetup Default();
};

} // namespace Engine
