#pragma once
// The game's 33 sounds, made procedurally (no sample files ship with the game),
// one clip per AudioID in AudioID order. Generation is deterministic and takes
// a few tens of milliseconds; GameSounds::Shared() makes them once per process
// and hands out the same immutable clips after that.

#include "engine/audio/AudioClip.hpp"
#include "game/frame/audio/AudioID.hpp"

#include <array>
#include <memory>

namespace Vond::Content {

class GameSounds {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    // Makes every clip now.
    static GameSounds Generate();
    // Made on first use, then shared; clips never change, so every runtime may share them.
    static const GameSounds& Shared();
    // Starts making the shared clips on a thread of their own, so the work
    // overlaps opening the window; Shared() then waits only for what is left.
    static void Prepare();

    const Clip& Get(AudioID id) const { return clips[static_cast<std::size_t>(id)]; }
    const std::array<Clip, kAudioIDCount>& All() const { return clips; }
    // Wall-clock milliseconds Generate took (a diagnostic; benchmarks measure properly).
    double GenerationMilliseconds() const { return milliseconds; }

private:
    std::array<Clip, kAudioIDCount> clips;
    double milliseconds = 0.0;
};

} // namespace Vond::Content
