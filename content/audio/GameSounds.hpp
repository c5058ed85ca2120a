#pragma once
// The game's 33 sounds, made procedurally (no sample files ship with the game),
// one clip per AudioID in AudioID order. Generation is deterministic. The short
// sounds take a few tens of milliseconds and are made once per process by
// GameSounds::Shared(); the four music loops, some 3 MB each, are made when one is
// first asked for and freed when nothing plays it (OnDemandClip).

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/OnDemandClip.hpp"
#include "game/frame/audio/AudioID.hpp"

#include <array>
#include <memory>

namespace Vond::Content {

class GameSounds {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    // Makes every short clip now; the loops when asked for.
    static GameSounds Generate();
    // Made on first use, then shared; clips never change, so every runtime may share them.
    static const GameSounds& Shared();
    // Starts making the shared clips on a thread of their own, so the work
    // overlaps opening the window; Shared() then waits only for what is left.
    static void Prepare();

    static bool IsLoop(AudioID id) { return id >= AudioID::MenuMusic && id <= AudioID::Music3; }
    // Any clip; a loop is made now if nothing holds it (use Loop() in play, which never waits).
    Clip Get(AudioID id) const;
    // A music loop, made on demand; null for the other ids.
    std::shared_ptr<Engine::OnDemandClip> Loop(AudioID id) const;
    // Wall-clock milliseconds Generate took (a diagnostic; benchmarks measure properly).
    double GenerationMilliseconds() const { return milliseconds; }

private:
    std::array<Clip, kAudioIDCount> clips; // null for the loops
    std::array<std::shared_ptr<Engine::OnDemandClip>, 4> loops;
    double milliseconds = 0.0;
};

} // namespace Vond::Content
