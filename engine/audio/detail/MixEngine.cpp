/*
 * Turns batches of game commands into sound. Apply writes them into the tables of voices, slots
 * and groups; Render then cuts the output into blocks, in which voices add into their group's
 * buffer, groups fold into their parents and the master passes the limiter. Skip moves the same
 * state forward without mixing. Voices start and end through StartVoice and EndVoice, which keep
 * the active mask, the counters and the published seqs in step. The tables have no lock, so Apply,
 * Render and Skip must not overlap.
 */
#include "engine/audio/detail/MixEngine.hpp"

#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::detail {
namespace {

constexpr std::uint64_t kOne = std::uint64_t{1} << 32;
constexpr float kFracScale = 1.0f / 4294967296.0f;

// Turns a pitch into a 32.32 fixed-point step per output frame: 1.5 gives 6442450944, one whole
// clip frame in the upper half and half a frame in the lower.
std::uint64_t PitchStep(float pitch) {
    return static_cast<std::uint64_t>(std::llround(double(pitch) * kOne));
}

bool ValidSlot(int i) {
    return i >= 0 && i < MixEngine::kMaxSources;
}
bool ValidGroup(int i) {
    return i >= 0 && i < MixEngine::kMaxGroups;
}

} // namespace

void MixEngine::Apply(std::span<const MixCommand> commands) {
    for (const MixCommand& c : commands) {
        switch (c.type) {
        case MixCommand::Type::SetupGroup:
            if (ValidGroup(c.index)) {
                Group& g = groups[c.index];
                g.used = true;
                // A parent's index stays below its child's, as MixBlock's backward pass needs:
                // group 5 asking for parent 7 gets 4.
                g.parent = c.index == 0 ? -1 : std::clamp(c.other, 0, c.index - 1);
                g.filtered = c.flag;
                g.gain.Jump(c.a);
                g.cutoffLog2 = g.cutoffTargetLog2 = std::log2(double(c.b));
                g.cutoffRemaining = 0;
                g.filter.SetLowpass(c.b, AudioClip::kSampleRate);
                g.filter.Reset();
            }
            break;
        case MixCommand::Type::DisableGroup:
            // The master stays in use because MixBlock sends the voices and children of a disabled
            // group there.
            if (ValidGroup(c.index) && c.index != 0) {
                groups[c.index].used = false;
            }
            break;
        case MixCommand::Type::SourceState:
            if (ValidSlot(c.index)) {
                Slot& s = slots[c.index];
                s.volume = c.a;
                s.pitch = c.b;
                s.group = ValidGroup(c.other) ? c.other : 0;
                s.loop = c.flag;
            }
            break;
        case MixCommand::Type::Play:
            if (ValidSlot(c.index)) {
                for (int v = 0; v < kMaxVoices; ++v) {
                    // Just the main voice is restarted; one-shots of the same slot play on.
                    if (voices[v].active && voices[v].main && voices[v].slot == c.index) {
                        EndVoice(v);
                    }
                }
                StartVoice(c, true);
            }
            break;
        case MixCommand::Type::PlayOneShot:
            if (ValidSlot(c.index)) {
                StartVoice(c, false);
            }
            break;
        case MixCommand::Type::Stop:
        case MixCommand::Type::ReleaseSource:
            if (ValidSlot(c.index)) {
                for (int v = 0; v < kMaxVoices; ++v) {
                    if (voices[v].active && voices[v].slot == c.index) {
                        EndVoice(v);
                    }
                }
                if (c.type == MixCommand::Type::ReleaseSource) {
                    slots[c.index] = Slot{};
                }
            }
            break;
        case MixCommand::Type::GroupVolume:
            if (ValidGroup(c.index)) {
                groups[c.index].gain.Start(c.a, kRampFrames);
            }
            break;
        case MixCommand::Type::GroupCutoff:
            if (ValidGroup(c.index)) {
                Group& g = groups[c.index];
                g.cutoffTargetLog2 = std::log2(double(c.a));
                g.cutoffRemaining = kCutoffGlideFrames;
                // The glide starts from wherever the cut-off is now, so a new target in mid-glide
                // causes no jump. From 1000 to 2000 Hz is one octave, 1/480 of it per frame.
                g.cutoffStepLog2 = (g.cutoffTargetLog2 - g.cutoffLog2) / kCutoffGlideFrames;
            }
            break;
        }
    }
    if (!commands.empty()) {
        // Stored after the whole batch, so a reader that sees this seq also sees the voices the
        // batch started and ended.
        consumed.store(commands.back().seq, std::memory_order_release);
    }
}

// Prefers an idle voice, then the oldest one-shot, then the oldest main voice that does not loop.
// Returns -1 when all 64 are looping main voices, and StartVoice then drops the play.
int MixEngine::PickVoice() {
    int oldestShot = -1;
    int oldestMain = -1;
    for (int v = 0; v < kMaxVoices; ++v) {
        const Voice& voice = voices[v];
        if (!voice.active) {
            return v;
        }
        if (!voice.main) {
            if (oldestShot < 0 || voice.order < voices[oldestShot].order) {
                oldestShot = v;
            }
        } else if (!slots[voice.slot].loop) {
            if (oldestMain < 0 || voice.order < voices[oldestMain].order) {
                oldestMain = v;
            }
        }
    }
    // Looping voices are music and ambience: never cut for a new sound.
    return oldestShot >= 0 ? oldestShot : oldestMain;
}

void MixEngine::StartVoice(const MixCommand& c, bool main) {
    if ((!c.samples && !c.pcm16) || c.length == 0) {
        return;
    }
    const int v = PickVoice();
    if (v < 0) {
        return;
    }
    if (voices[v].active) {
        // The stolen voice is ended first, so its slot's count goes down before the fields are
        // overwritten with the new slot.
        EndVoice(v);
    }
    Voice& voice = voices[v];
    voice.samples = c.samples;
    voice.pcm16 = c.samples ? nullptr : c.pcm16;
    voice.length = c.length;
    voice.position = 0;
    voice.order = ++startCounter;
    voice.slot = c.index;
    voice.volumeScale = main ? 1.0f : c.a;
    // Starts at the target gain; from zero, MixVoiceFrom would fade the first block in and soften
    // the attack.
    voice.gain = slots[c.index].volume * voice.volumeScale;
    voice.main = main;
    voice.active = true;
    activeMask |= std::uint64_t{1} << v;
    voicePlay[v].store(c.seq, std::memory_order_release);
    voiceChanges.fetch_add(1, std::memory_order_release);
    slotVoices[c.index].store(slotVoices[c.index].load(std::memory_order_relaxed) + 1,
                              std::memory_order_relaxed);
    activeVoices.store(activeVoices.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// Call this on an active voice: a second call would take the slot and total counts down twice.
void MixEngine::EndVoice(int v) {
    Voice& voice = voices[v];
    voice.active = false;
    activeMask &= ~(std::uint64_t{1} << v);
    voice.samples = nullptr;
    voice.pcm16 = nullptr;
    // Release: every read of the clip above happens before the game may drop it.
    voicePlay[v].store(0, std::memory_order_release);
    voiceChanges.fetch_add(1, std::memory_order_release);
    slotVoices[voice.slot].store(slotVoices[voice.slot].load(std::memory_order_relaxed) - 1,
                                 std::memory_order_relaxed);
    activeVoices.store(activeVoices.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
}

bool MixEngine::MixVoice(Voice& v, float* out, int frames) {
    return v.samples ? MixVoiceFrom(v, v.samples, out, frames) : MixVoiceFrom(v, v.pcm16, out, frames);
}

// Adds up to `frames` frames, gliding the gain across the block to the slot's present volume.
// Stretches with a following sample run in a tight loop; the clip's last sample is handled one
// output frame at a time.
template <typename Sample>
bool MixEngine::MixVoiceFrom(Voice& v, const Sample* samples, float* out, int frames) {
    const Slot& s = slots[v.slot];
    const std::uint64_t step = PitchStep(s.pitch);
    const std::uint64_t end = std::uint64_t{v.length} << 32;
    // Positions below this have a following sample to interpolate towards.
    const std::uint64_t lastInterior = end - kOne;
    const bool loop = v.main && s.loop;
    const float target = s.volume * v.volumeScale;
    float gain = v.gain;
    const float gainStep = (target - gain) / static_cast<float>(frames);
    std::uint64_t pos = v.position;
    int i = 0;
    while (i < frames) {
        // A clip that runs out exactly at the block's end still returns true; the next call finds
        // it here and adds nothing.
        if (pos >= end) {
            if (!loop) {
                return false;
            }
            // Modulo keeps the overshoot, so a loop holds its timing: in a 4-frame clip, 4.5
            // becomes 0.5.
            pos %= end;
        }
        if (pos < lastInterior) {
            // Rounded up to count the outputs that start below lastInterior: 4 frames at pitch 1.5
            // give 3 / 1.5 = 2, at positions 0 and 1.5; position 3 goes to the last branch.
            const int count =
                static_cast<int>(std::min<std::uint64_t>(frames - i, (lastInterior - pos + step - 1) / step));
            // At pitch 1 on a whole frame the fraction stays zero, so the samples can be used
            // without interpolating.
            if (step == kOne && (pos & (kOne - 1)) == 0) {
                const Sample* src = samples + (pos >> 32);
                for (int k = 0; k < count; ++k) {
                    out[i + k] += AudioClip::Decode(src[k]) * gain;
                    gain += gainStep;
                }
                pos += std::uint64_t(count) << 32;
            } else {
                for (int k = 0; k < count; ++k) {
                    const std::uint32_t idx = static_cast<std::uint32_t>(pos >> 32);
                    const float frac = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFracScale;
                    const float a = AudioClip::Decode(samples[idx]);
                    out[i + k] += (a + (AudioClip::Decode(samples[idx + 1]) - a) * frac) * gain;
                    gain += gainStep;
                    pos += step;
                }
            }
            i += count;
        } else {
            // The last sample leans towards the loop start, or towards silence.
            const float frac = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFracScale;
            const float a = AudioClip::Decode(samples[v.length - 1]);
            const float b = loop ? AudioClip::Decode(samples[0]) : 0.0f;
            out[i] += (a + (b - a) * frac) * gain;
            gain += gainStep;
            pos += step;
            ++i;
        }
    }
    v.position = pos;
    v.gain = target;
    return true;
}

// Filters, then applies the group's gain. The filter runs even at zero gain, so its state has
// followed the input when the group is turned up again.
void MixEngine::ProcessGroup(Group& g, int frames) {
    float* buf = g.buffer.data();
    if (g.filtered) {
        for (int start = 0; start < frames; start += kCoefficientFrames) {
            const int n = std::min(kCoefficientFrames, frames - start);
            if (g.cutoffRemaining > 0) {
                const int advance = std::min(n, g.cutoffRemaining);
                g.cutoffRemaining -= advance;
                g.cutoffLog2 =
                    g.cutoffRemaining == 0 ? g.cutoffTargetLog2 : g.cutoffLog2 + g.cutoffStepLog2 * advance;
                g.filter.SetLowpass(std::exp2(g.cutoffLog2), AudioClip::kSampleRate);
            }
            for (int i = start; i < start + n; ++i) {
                buf[i] = g.filter.Process(buf[i]);
            }
        }
        g.filter.FlushDenormals();
    }
    if (g.gain.Steady()) {
        const float gain = g.gain.Value();
        if (gain == 0.0f) {
            std::fill(buf, buf + frames, 0.0f);
        } else if (gain != 1.0f) {
            for (int i = 0; i < frames; ++i) {
                buf[i] *= gain;
            }
        }
    } else {
        for (int i = 0; i < frames; ++i) {
            buf[i] *= g.gain.Next();
        }
    }
}

// Mixes one block; `frames` must not exceed kBlockFrames, the size of the group buffers, and group
// 0 must be in use. Render sees to both.
void MixEngine::MixBlock(float* out, int frames, int channels) {
    for (Group& g : groups) {
        if (g.used) {
            std::fill(g.buffer.begin(), g.buffer.begin() + frames, 0.0f);
        }
    }
    for (int v = 0; v < kMaxVoices; ++v) {
        Voice& voice = voices[v];
        if (!voice.active) {
            continue;
        }
        const int group = groups[slots[voice.slot].group].used ? slots[voice.slot].group : 0;
        if (!MixVoice(voice, groups[group].buffer.data(), frames)) {
            EndVoice(v);
        }
    }
    // Parents always have lower indices, so one backward pass folds children into parents.
    for (int gi = kMaxGroups - 1; gi > 0; --gi) {
        Group& g = groups[gi];
        if (!g.used) {
            continue;
        }
        // By now the higher-numbered children have been added, so this group's filter and gain act
        // on them too.
        ProcessGroup(g, frames);
        float* parent = groups[groups[g.parent].used ? g.parent : 0].buffer.data();
        for (int i = 0; i < frames; ++i) {
            parent[i] += g.buffer[i];
        }
    }
    Group& master = groups[0];
    ProcessGroup(master, frames);
    limiter.Process(master.buffer.data(), frames);
    limiterGain.store(limiter.Gain(), std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // The mix is mono: with two channels, frame 2 fills out[4] and out[5].
            out[i * channels + c] = master.buffer[i];
        }
    }
}

void MixEngine::Skip(int frames) {
    if (frames <= 0) {
        return;
    }
    // Headless runs pass every frame this way, so only the sounding voices are visited.
    for (std::uint64_t sounding = activeMask; sounding != 0; sounding &= sounding - 1) {
        // The walk uses a copy of the mask, so EndVoice can clear bits in activeMask without
        // disturbing it.
        const int v = std::countr_zero(sounding);
        Voice& voice = voices[v];
        const Slot& s = slots[voice.slot];
        const std::uint64_t end = std::uint64_t{voice.length} << 32;
        voice.position += PitchStep(s.pitch) * static_cast<std::uint64_t>(frames);
        voice.gain = s.volume * voice.volumeScale;
        // At pitch 2, 600 frames take a 1000-frame clip from 0 to 1200: a loop goes on at 200,
        // otherwise the voice ends.
        if (voice.position >= end) {
            if (voice.main && s.loop) {
                voice.position %= end;
            } else {
                EndVoice(v);
            }
        }
    }
    limiter.Pass(frames);
    limiterGain.store(limiter.Gain(), std::memory_order_relaxed);
    for (Group& g : groups) {
        if (!g.gain.Steady()) {
            g.gain.Finish();
        }
        if (g.cutoffRemaining > 0) {
            g.cutoffRemaining = 0;
            g.cutoffLog2 = g.cutoffTargetLog2;
            g.filter.SetLowpass(std::exp2(g.cutoffLog2), AudioClip::kSampleRate);
        }
    }
}

void MixEngine::Render(float* out, int frames, int channels) {
    if (!out || frames <= 0 || channels <= 0) {
        return;
    }
    // Until group 0 is set up the output is silence and voices stay where they are.
    if (!groups[0].used) {
        std::fill(out, out + std::size_t(frames) * std::size_t(channels), 0.0f);
        return;
    }
    for (int done = 0; done < frames;) {
        // A request for 600 frames becomes blocks of 256, 256 and 88.
        const int n = std::min(kBlockFrames, frames - done);
        MixBlock(out + std::size_t(done) * std::size_t(channels), n, channels);
        done += n;
    }
}

} // namespace Engine::detail
