/*
 * Builds the setup that AudioMixer's constructor passes to Configure; each parameter names Master
 * or a group listed here, so none is rejected.
 */
#include "engine/audio/AudioMixerSetup.hpp"

namespace Engine {

AudioMixerSetup AudioMixerSetup::Default() {
    AudioMixerSetup setup;
    setup.groups = {{.name = "Sound"}, {.name = "Music", .lowpass = true}};
    setup.parameters = {
        {"MasterVolume", "Master", Kind::Volume},
        {"SoundVolume", "Sound", Kind::Volume},
        {"MusicVolume", "Music", Kind::Volume},
        {"MusicLowpass", "Music", Kind::LowpassCutoff},
    };
    return setup;
}

} // namespace Engine
