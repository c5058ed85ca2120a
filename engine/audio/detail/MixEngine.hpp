#pragma once
// The audio-thread half of the mixer: fixed tables of voices, source slots and
// groups, filled by commands and mixed block by block. Nothing here allocates
// or locks; what the game thread needs to see (which plays are still sounding)
// is published through atomics.

#include "engine/audio/detail/Biquad.hpp"
#include "engine/audio/detail/GainRamp.hpp"
#include "engine/audio/detail/Limiter.hpp"
#include "engine/audio/detail/MixCommand.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace Engine::detail {

class MixEngine {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxSources = 256;
    static constexpr int kMaxGroups = 16;
    static constexpr int kBlockFrames = 256;
    static constexpr int kRampFrames = 480;        // 10 ms: volume glide
    static constexpr int kCutoffGlideFrames = 480; // 10 ms: cut-off glide, on a log scale
    static constexpr int kCoefficientFrames = 16;  // filter coefficients refreshed this often while gliding

    // Audio thread.
    void Apply(std::span<const MixCommand> commands);
    void Render(float* out, int frames, int channels);
    // Lets `frames` of output time pass unheard: sounds move on and end as
    // they would have, glides arrive, and nothing is mixed.
    void Skip(int frames);

    // Any thread. The last command applied; every effect of it is visible once this is read.
    std::uint64_t ConsumedSeq() const { return consumed.load(std::memory_order_acquire); }
    // The play (command seq) voice `v` sounds, 0 when idle.
    std::uint64_t VoicePlay(int v) const { return voicePlay[v].load(std::memory_order_acquire); }
    int SlotVoices(int slot) const { return slotVoices[slot].load(std::memory_order_relaxed); }
    // The master limiter's gain after the last block: 1 while the mix is under its ceiling.
    float LimiterGain() const { return limiterGain.load(std::memory_order_relaxed); }
    int ActiveVoices() const { return activeVoices.load(std::memory_order_relaxed); }
    // Grows whenever a voice starts or ends, so the game can tell nothing moved.
    std::uint64_t VoiceChanges() const { return voiceChanges.load(std::memory_order_acquire); }

private:
    struct Voice {
        const float* samples = nullptr;
        const std::int16_t* pcm16 = nullptr; // instead of samples
        std::uint32_t length = 0;
        std::uint64_t position = 0; // frames in 32.32 fixed point
        std::uint64_t order = 0;    // start order, for stealing the oldest
        int slot = -1;
        float volumeScale = 1.0f;
        float gain = 0.0f; // applied at the end of the last block
        bool active = false;
        bool main = false; // started by Play (loops, restarts); otherwise a one-shot
    };
    struct Slot {
        float volume = 1.0f;
        float pitch = 1.0f;
        int group = 0;
        bool loop = false;
    };
    struct Group {
        bool used = false;
        int parent = -1;
        bool filtered = false;
        GainRamp gain;
        double cutoffLog2 = 0.0, cutoffTargetLog2 = 0.0, cutoffStepLog2 = 0.0;
        int cutoffRemaining = 0;
        Biquad filter;
        std::array<float, kBlockFrames> buffer{};
    };

    void StartVoice(const MixCommand& c, bool main);
    int PickVoice();
    void EndVoice(int v);
    // Adds the voice's next `frames` into `out`; false once the clip ran out.
    bool MixVoice(Voice& v, float* out, int frames);
    template <typename Sample> bool MixVoiceFrom(Voice& v, const Sample* samples, float* out, int frames);
    void ProcessGroup(Group& g, int frames);
    void MixBlock(float* out, int frames, int channels);

    std::array<Voice, kMaxVoices> voices{};
    std::array<Slot, kMaxSources> slots{};
    std::array<Group, kMaxGroups> groups{};
    Limiter limiter; // on the master output
    std::array<std::atomic<std::uint64_t>, kMaxVoices> voicePlay{};
    std::array<std::atomic<int>, kMaxSources> slotVoices{};
    std::atomic<std::uint64_t> consumed{0};
    std::atomic<std::uint64_t> voiceChanges{0};
    std::atomic<int> activeVoices{0};
    std::atomic<float> limiterGain{1.0f};
    std::uint64_t startCounter = 0;
    std::uint64_t activeMask = 0; // bit v set while voice v sounds
    static_assert(kMaxVoices <= 64, "one bit per voice");
};

} // namespace Engine::detail
