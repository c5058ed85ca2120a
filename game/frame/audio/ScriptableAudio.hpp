#pragma once
// The audio table: one entry per AudioID, in AudioID order. Editor data; the
// game's sounds fill it at start-up.

#include "game/frame/audio/AudioData.hpp"

#include <vector>

namespace Vond::Managers::Audio {

struct ScriptableAudio {
    std::vector<AudioData> audioData;
};

} // namespace Vond::Managers::Audio
