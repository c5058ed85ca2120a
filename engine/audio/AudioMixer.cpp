/*
 * Turns calls on the game thread into numbered commands that a queue carries to the audio side,
 * where Render or PassSilently applies them to the MixEngine. Group settings are mirrored here, so
 * GetFloat answers without asking the engine. Source settings are batched: a changed slot is noted
 * and its state goes out in Flush, or just ahead of a play of that source. Plays carry bare sample
 * pointers, so their clips are held until the audio side's reports show that they are finished
 * with.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioRecorder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/detail/CompactCommands.hpp"
#include "engine/audio/detail/Decibels.hpp"
#include "engine/audio/detail/MixEngine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

using detail::MixCommand;
using detail::MixEngine;
using Kind = AudioMixerSetup::Kind;

constexpr float kMinCutoffHz = 10.0f;
constexpr float kMaxCutoffHz = 22000.0f;
// Above this many unpublished commands the queue is compacted (see CompactCommands).
constexpr std::size_t kCompactThreshold = 2048;

// The public header only forward-declares MixEngine and so repeats these limits; the asserts keep
// the copies equal.
static_assert(AudioMixer::kMaxVoices == MixEngine::kMaxVoices);
static_assert(AudioMixer::kMaxSources == MixEngine::kMaxSources);
static_assert(AudioMixer::kOutputCeiling == detail::Limiter::kCeiling);

// A clamp does not catch NaN, so callers test for finite values first; the same goes for
// ClampVolume.
float ClampCutoff(float hz) {
    return std::clamp(hz, kMinCutoffHz, kMaxCutoffHz);
}
float ClampVolume(float db) {
    return std::clamp(db, detail::kSilentDb, detail::kMaxDb);
}

} // namespace

AudioMixer::AudioMixer(Runtime& /*runtime*/) : engine(std::make_unique<MixEngine>()) {
    // Every slot exists from the start, so a slot is a fixed index and Register only has to look
    // for a null one.
    sources.assign(kMaxSources, nullptr);
    dirtySlots.reserve(2 * kMaxSources);
    // Room for a busy moment's worth of sounds still being read, so playing
    // a sound mid-rally never has to grow the list.
    retained.reserve(kRetainedRoom);
    Configure(AudioMixerSetup::Default());
}

// Sources can outlive the mixer. Clearing their pointer keeps ~AudioSource from calling Unregister
// on a destroyed one.
AudioMixer::~AudioMixer() {
    for (AudioSource* s : sources) {
        if (s) {
            s->mixer = nullptr;
            s->slot = -1;
        }
    }
}

bool AudioMixer::Configure(const AudioMixerSetup& setup) {
    bool clean = true;
    auto reject = [&](const std::string& what) {
        Log::Error("AudioMixer: " + what);
        clean = false;
    };
    const int oldCount = static_cast<int>(groups.size());
    // Old groups are kept rather than freed, because sources and game code may still hold raw
    // pointers to them. Their null mixer is what makes GroupIndexOf send them to Master.
    for (auto& g : groups) {
        g->mixer = nullptr;
        retiredGroups.push_back(std::move(g));
    }
    groups.clear();
    values.clear();
    exposed.clear();

    // Groups and values grow together, so one index serves both.
    auto addGroup = [&](const std::string& name, int parent, GroupValues v) {
        auto g = std::make_unique<AudioMixerGroup>();
        g->mixer = this;
        g->name = name;
        g->index = static_cast<int>(groups.size());
        g->parent = parent;
        groups.push_back(std::move(g));
        values.push_back(v);
    };
    // Master must come first: it takes index 0, the fallback of GroupIndexOf, and the loop below
    // can then find it as a parent.
    addGroup("Master", -1, {ClampVolume(std::isfinite(setup.masterVolumeDb) ? setup.masterVolumeDb : 0.0f)});
    for (const AudioMixerSetup::Group& g : setup.groups) {
        // Only groups already added can be found, so a parent's index is below its child's and the
        // tree cannot hold a cycle. With Default(), Sound becomes 1 and Music 2, both with parent
        // 0.
        const AudioMixerGroup* parent = FindGroup(g.parent);
        if (g.name.empty() || FindGroup(g.name)) {
            reject("group '" + g.name + "' has no name or a taken one");
        } else if (!parent) {
            reject("group '" + g.name + "' names an unknown parent '" + g.parent + "'");
        } else if (static_cast<int>(groups.size()) >= MixEngine::kMaxGroups) {
            reject("group '" + g.name + "' is past the limit of groups");
        } else {
            addGroup(g.name, parent->index,
                     {ClampVolume(std::isfinite(g.volumeDb) ? g.volumeDb : 0.0f),
                      ClampCutoff(std::isfinite(g.cutoffHz) ? g.cutoffHz : kMaxCutoffHz), g.lowpass});
        }
    }
    for (const AudioMixerSetup::Parameter& p : setup.parameters) {
        const AudioMixerGroup* group = FindGroup(p.group);
        const bool taken =
            std::any_of(exposed.begin(), exposed.end(), [&](const Exposed& e) { return e.name == p.name; });
        if (p.name.empty() || taken) {
            reject("parameter '" + p.name + "' has no name or a taken one");
        } else if (!group) {
            reject("parameter '" + p.name + "' names an unknown group '" + p.group + "'");
        } else {
            exposed.push_back({p.name, group->index, p.kind});
            // A cut-off parameter switches the filter on even if the group did not ask for one.
            // This has to happen before the setups are sent below, as they carry the flag.
            if (p.kind == Kind::LowpassCutoff) {
                values[group->index].filtered = true;
            }
        }
    }

    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        SendGroupSetup(i);
    }
    // The engine still has the groups of the former setup. Going from 5 groups to 3 overwrites 0
    // to 2 above and disables 3 and 4 here.
    for (int i = static_cast<int>(groups.size()); i < oldCount; ++i) {
        Send({.type = MixCommand::Type::DisableGroup, .index = i});
    }
    // Group indices may now mean something else, so each registered source has to send its state
    // again with the index looked up afresh.
    for (AudioSource* s : sources) {
        if (s) {
            s->MarkDirty();
        }
    }
    return clean;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups) {
        if (g->name == name) {
            return g.get();
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        return false;
    }
    auto it = std::find_if(exposed.begin(), exposed.end(), [&](const Exposed& e) { return e.name == name; });
    if (it == exposed.end()) {
        return false;
    }
    GroupValues& v = values[it->group];
    if (it->kind == Kind::Volume) {
        // The clamped value is what GetFloat returns later: a cut-off set to 5 reads back as 10.
        // The engine is sent volumes as linear gain, not dB.
        v.volumeDb = ClampVolume(value);
        Send({.type = MixCommand::Type::GroupVolume, .index = it->group, .a = detail::DbToGain(v.volumeDb)});
    } else {
        v.cutoffHz = ClampCutoff(value);
        Send({.type = MixCommand::Type::GroupCutoff, .index = it->group, .a = v.cutoffHz});
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    auto it = std::find_if(exposed.begin(), exposed.end(), [&](const Exposed& e) { return e.name == name; });
    if (it == exposed.end()) {
        return std::nullopt;
    }
    const GroupValues& v = values[it->group];
    return it->kind == Kind::Volume ? v.volumeDb : v.cutoffHz;
}

void AudioMixer::Flush() {
    for (int slot : dirtySlots) {
        // A slot may be listed twice, or its source may have gone since. The null and dirty tests
        // skip such entries, as the first send clears the flag.
        AudioSource* s = slot >= 0 && slot < static_cast<int>(sources.size()) ? sources[slot] : nullptr;
        if (s && s->dirty) {
            SendSourceState(*s);
        }
    }
    dirtySlots.clear();
    ReleaseFinishedClips();
    // Compaction works on commands not yet published, so it has to come before Publish.
    if (queue.Pending().size() > kCompactThreshold) {
        CompactPending();
    }
    queue.Publish();
}

void AudioMixer::PassSilently(double seconds) {
    engine->Apply(queue.Take());
    // Ten minutes unheard end every sound but the loops, whose place is kept
    // modulo their length; a longer gap (a suspended laptop) counts as that.
    constexpr double kLongestPass = 600.0;
    silentFrames += std::clamp(seconds, 0.0, kLongestPass) * AudioClip::kSampleRate;
    // Frame steps that add up to whole frames must not lose one to rounding.
    constexpr double kRoundingRoom = 1e-6;
    // Fractions carry over between calls: steps of 0.48 frames give 0, 0 and then 1 whole frame,
    // with 0.44 left. When the rounding room lifts a sum such as 799.9999999 to 800, the remainder
    // goes slightly negative and the next call absorbs it.
    const int whole = static_cast<int>(std::min(silentFrames + kRoundingRoom, double(INT32_MAX)));
    silentFrames -= whole;
    if (AudioRecorder* tap = recorder.load(std::memory_order_acquire)) {
        std::array<float, MixEngine::kBlockFrames> block;
        // The recorder needs real samples, so the time is mixed in mono blocks that fit the stack
        // buffer, the last one shorter if need be.
        for (int done = 0; done < whole;) {
            const int n = std::min<int>(MixEngine::kBlockFrames, whole - done);
            engine->Render(block.data(), n, 1);
            tap->Write(block.data(), n, 1);
            done += n;
        }
        return;
    }
    engine->Skip(whole);
}

void AudioMixer::Render(float* out, int frames, int channels) {
    // Commands are applied before mixing, so whatever was published by now is heard in this very
    // block.
    engine->Apply(queue.Take());
    engine->Render(out, frames, channels);
    if (AudioRecorder* tap = recorder.load(std::memory_order_acquire)) {
        tap->Write(out, frames, channels);
    }
}

void AudioMixer::SetRecorder(AudioRecorder* newRecorder) {
    // The release store pairs with the acquire loads in Render and PassSilently, so the audio
    // thread sees the recorder as it was set up before this call.
    recorder.store(newRecorder, std::memory_order_release);
}

int AudioMixer::ActiveVoiceCount() const {
    return engine->ActiveVoices();
}

float AudioMixer::LimiterGain() const {
    return engine->LimiterGain();
}

// Reached through AudioSource::Connect on the first play, so a source that never plays takes no
// slot. When all are taken, source.mixer stays null and the next play tries again.
void AudioMixer::Register(AudioSource& source) {
    auto free = std::find(sources.begin(), sources.end(), nullptr);
    if (free == sources.end()) {
        Log::Error("AudioMixer: no room for another audio source on '" + source.Owner().Name() + "'");
        return;
    }
    *free = &source;
    source.mixer = this;
    source.slot = static_cast<int>(free - sources.begin());
    source.dirty = true;
    // Listed directly, because a new source is already dirty and MarkDirty lists a slot only when
    // the flag changes.
    NoteDirty(source.slot);
}

void AudioMixer::Unregister(AudioSource& source) {
    if (source.slot >= 0 && sources[source.slot] == &source) {
        // Sent while the slot is still taken, so the release is queued ahead of anything a later
        // owner of the slot sends.
        Send({.type = MixCommand::Type::ReleaseSource, .index = source.slot});
        sources[source.slot] = nullptr;
        // Destruction runs after this frame's flush; without this the sound
        // would outlive its object by a frame.
        Flush();
    }
    source.mixer = nullptr;
    source.slot = -1;
}

std::uint64_t AudioMixer::SendPlay(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool main,
                                   float scale) {
    if (!clip || clip->SampleCount() == 0) {
        return 0;
    }
    // The state goes first so the new sound starts at the source's current volume and pitch.
    if (source.dirty) {
        SendSourceState(source);
    }
    const std::uint64_t seq =
        Send({.type = main ? MixCommand::Type::Play : MixCommand::Type::PlayOneShot,
              .index = source.slot,
              .a = scale,
              .samples = clip->FloatData(),
              .pcm16 = clip->Pcm16Data(),
              .length = static_cast<std::uint32_t>(std::min<std::size_t>(clip->SampleCount(), UINT32_MAX))});
    // The command holds only raw pointers into the clip. This shared pointer keeps the samples
    // alive until ReleaseFinishedClips or CompactPending lets go of them.
    retained.push_back({seq, std::move(clip)});
    return seq;
}

std::uint64_t AudioMixer::SendStop(AudioSource& source) {
    return Send({.type = MixCommand::Type::Stop, .index = source.slot});
}

// A play with seq 12 counts as playing while the audio side has consumed only up to 10. Once it is
// consumed, the slot's voices decide, one-shots included.
bool AudioMixer::SlotPlaying(int slot, std::uint64_t play) const {
    if (play > engine->ConsumedSeq()) {
        return true; // not heard yet, but it will be
    }
    return engine->SlotVoices(slot) > 0;
}

std::uint64_t AudioMixer::Send(MixCommand command) {
    // Numbers start at 1, which leaves 0 free to mean that nothing was played. They rise in
    // sending order, and the comparisons in SlotPlaying, ReleaseFinishedClips and
    // AudioSource::IsPlaying depend on that.
    command.seq = ++nextSeq;
    queue.Push(command);
    return command.seq;
}

void AudioMixer::SendSourceState(AudioSource& source) {
    Send({.type = MixCommand::Type::SourceState,
          .flag = source.loop,
          .index = source.slot,
          .other = GroupIndexOf(source.group),
          .a = source.volume,
          .b = source.pitch});
    // Flush skips the slot's remaining entry in dirtySlots once this is cleared.
    source.dirty = false;
}

void AudioMixer::SendGroupSetup(int index) {
    const GroupValues& v = values[index];
    Send({.type = MixCommand::Type::SetupGroup,
          .flag = v.filtered,
          .index = index,
          .other = groups[index]->parent,
          .a = detail::DbToGain(v.volumeDb),
          .b = v.cutoffHz});
}

int AudioMixer::GroupIndexOf(const AudioMixerGroup* group) const {
    // Index 0 is Master. It stands in for null, for a group of another mixer and for a retired
    // group, whose mixer is null.
    return group && group->mixer == this ? group->index : 0;
}

void AudioMixer::ReleaseFinishedClips() {
    if (retained.empty()) {
        return;
    }
    // Read before the state they vouch for: a change in between only makes the next pass look again.
    const std::uint64_t changes = engine->VoiceChanges();
    // Consumed first: a play it covers has already claimed its voice.
    const std::uint64_t consumed = engine->ConsumedSeq();
    if (consumed == scannedConsumed && changes == scannedChanges) {
        return;
    }
    scannedConsumed = consumed;
    scannedChanges = changes;
    std::array<std::uint64_t, kMaxVoices> sounding{};
    for (int v = 0; v < kMaxVoices; ++v) {
        sounding[v] = engine->VoicePlay(v);
    }
    // A clip may go only when its play was consumed and no voice reports it. With 10 consumed and
    // 8 sounding, play 5 is released, 8 is still being read and 12 has yet to be taken.
    std::erase_if(retained, [&](const Retained& r) {
        return r.seq <= consumed && std::find(sounding.begin(), sounding.end(), r.seq) == sounding.end();
    });
}

// Clips of dropped plays are released here, since those plays will never reach a voice. If nothing
// drains the queue, the consumed number stands still and ReleaseFinishedClips would hold them on.
// The sort is needed by the binary search.
void AudioMixer::CompactPending() {
    std::vector<std::uint64_t> dropped;
    detail::CompactCommands(queue.Pending(), kMaxVoices, kMaxSources, MixEngine::kMaxGroups, dropped);
    std::sort(dropped.begin(), dropped.end());
    std::erase_if(retained, [&](const Retained& r) {
        return std::binary_search(dropped.begin(), dropped.end(), r.seq);
    });
}

} // namespace Engine
