#pragma once
// The runtime's audio mixer: routes AudioSources through a tree of groups with
// exposed volume and low-pass parameters, and renders the result on demand.
//
// Threads: everything except Render belongs to the game thread. Render belongs
// to one audio thread (the device callback, or the caller itself when headless);
// it takes no lock the game holds for longer than swapping two vectors, and it
// allocates nothing. Game-side changes reach it at the end of each frame
// (OnLateFrame) or on Flush(). The device must stop calling Render before the
// runtime is destroyed.

#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioMixerSetup.hpp"
#include "engine/audio/detail/CommandQueue.hpp"
#include "engine/core/System.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;
class AudioRecorder;
class AudioSource;
class Runtime;
namespace detail {
class MixEngine;
}

class AudioMixer final : public System {
public:
    static constexpr int kMaxVoices = 64;   // sounds at once; the oldest one-shot gives way beyond
    static constexpr int kMaxSources = 256; // sources that have played; more stay silent

    explicit AudioMixer(Runtime& runtime);
    ~AudioMixer() override;

    SystemOrder Order() const override { return SystemOrder::Audio; }
    void OnLateFrame() override { Flush(); }

    // Replaces the group tree and the parameter table (built with Default() at
    // creation). Bad entries are logged and skipped; returns false if any were.
    // Handles to old groups stay valid but route to Master.
    bool Configure(const AudioMixerSetup& setup);
    const AudioMixerGroup& Master() const { return *groups.front(); }
    const AudioMixerGroup* FindGroup(std::string_view name) const;

    // Exposed parameters by name, in their units (dB for volumes, Hz for
    // cut-offs), clamped to their range. The sound glides to a new value over
    // 10 ms. False for an unknown name or a non-finite value (nothing changes).
    bool SetFloat(std::string_view name, float value);
    // The value last set (not the gliding one); none for an unknown name.
    std::optional<float> GetFloat(std::string_view name) const;

    // Copies changed source settings and publishes everything queued so far.
    void Flush();

    // Audio thread: writes `frames` interleaved frames of `channels` (1 or 2;
    // every channel carries the same mono mix) at 48 kHz into `out`.
    void Render(float* out, int frames, int channels);
    // The audio thread's part when no device plays: takes what the game sent
    // and lets `seconds` pass unheard, so sounds still end on time, sources
    // report playing as they would, and finished clips are let go.
    void PassSilently(double seconds);

    // Everything mixed from now on also goes to `recorder` (null stops it), and
    // PassSilently mixes instead of skipping, so a run with no device is heard
    // by the recorder as a device would have played it. Set it while no device
    // renders, or before its first callback; the recorder must outlive the setting.
    void SetRecorder(AudioRecorder* recorder);

    // Voices sounding after the last Render (diagnostics).
    int ActiveVoiceCount() const;
    // The output limiter's gain after the last Render, 0..1: 1 while the mix
    // stays under its ceiling (-1 dBFS), lower while it is being held down.
    float LimiterGain() const;
    static constexpr float kOutputCeiling = 0.8912509f; // linear; no output sample exceeds it

private:
    friend class AudioSource;
    struct GroupValues {
        float volumeDb = 0.0f;
        float cutoffHz = 22000.0f;
        bool filtered = false;
    };
    struct Exposed {
        std::string name;
        int group = 0;
        AudioMixerSetup::Kind kind = AudioMixerSetup::Kind::Volume;
    };
    struct Retained {
        std::uint64_t seq;
        std::shared_ptr<const AudioClip> clip;
    };

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    // Returns the play's seq, or 0 when there was nothing to play.
    std::uint64_t SendPlay(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool main,
                           float scale);
    std::uint64_t SendStop(AudioSource& source);
    bool SlotPlaying(int slot, std::uint64_t play) const;

    std::uint64_t Send(detail::MixCommand command);
    void SendSourceState(AudioSource& source);
    void SendGroupSetup(int index);
    int GroupIndexOf(const AudioMixerGroup* group) const;
    void ReleaseFinishedClips();
    void CompactPending();

    std::vector<std::unique_ptr<AudioMixerGroup>> groups; // [0] is Master
    std::vector<std::unique_ptr<AudioMixerGroup>> retiredGroups;
    std::vector<GroupValues> values; // by group index
    std::vector<Exposed> exposed;
    std::vector<AudioSource*> sources; // by slot; null where free
    std::vector<int> dirtySlots;       // slots whose source changed since the last flush
    void NoteDirty(int slot) { dirtySlots.push_back(slot); }
    static constexpr std::size_t kRetainedRoom = 256;
    std::vector<Retained> retained; // clips the audio thread may still read
    // What the audio side reported at the last release pass: while it reports the
    // same, nothing more can be released (no device at all, or a quiet spell).
    std::uint64_t scannedConsumed = ~std::uint64_t{0};
    std::uint64_t scannedChanges = ~std::uint64_t{0};
    std::uint64_t nextSeq = 0;
    double silentFrames = 0.0; // output frames owed to PassSilently, below one
    std::atomic<AudioRecorder*> recorder{nullptr};
    std::unique_ptr<detail::MixEngine> engine;
    detail::CommandQueue queue;
};

} // namespace Engine
