#pragma once
// The mix's tuning, read from assets/audio/AudioMixData.json (comments
// allowed): the loudness each family of sounds is made at, how a whistle
// ducks the music and the calls, how long the music takes to cross from one
// loop to the next, and how often a contact calls. A value that is missing,
// not a number or out of its range keeps its default and logs one error that
// names it; a file that cannot be read or parsed keeps every default, with
// one error. The game still plays, and the error line fails autoplay runs.

#include "game/frame/audio/AudioID.hpp"

#include <string>
#include <string_view>

namespace Vond::Managers::Audio {

struct AudioMixData {
    static constexpr const char* kFile = "AudioMixData.json";

    // LUFS at full volume: one-shots by their loudest 400 ms, loops integrated.
    float HandServeLufs = -15.5f;
    float JumpServeLufs = -15.0f;
    float SpikeLufs = -14.5f;
    float HardSpikeLufs = -14.0f;
    float PassLufs = -16.5f;
    float SetLufs = -17.5f;
    float LandingLufs = -19.0f;
    float CallLufs = -20.0f;
    float WhistleLufs = -18.0f;
    float TickLufs = -22.0f;
    float ChimeLufs = -21.0f;
    float MenuMusicLufs = -24.0f;
    float MatchMusicLufs = -26.0f;
    float DuckGain = 0.4f;           // linear, 0..1
    float DuckReleaseSeconds = 0.4f; // real seconds
    float CrossfadeSeconds = 1.0f;   // real seconds; 0 cuts
    float CallShare = 0.5f;          // 0..1

    // The loudness the clip of `id` is made at, LUFS.
    float TargetLufs(AudioID id) const;

    // `file` names the source in the log lines.
    static AudioMixData Parse(std::string_view text, const std::string& file);
    static AudioMixData Load(const std::string& path);
    // "assets/audio/AudioMixData.json" found from the working directory
    // upward, else beside the source tree this was built from.
    static std::string DefaultPath();
    // The shipped file, read once per process (from any thread).
    static const AudioMixData& Shipped();
};

} // namespace Vond::Managers::Audio
