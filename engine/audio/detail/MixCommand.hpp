#pragma once
// One instruction from the game thread to the audio thread. Plain data only:
// the audio thread copies and drops these without freeing anything, so clip
// lifetimes are kept on the game side (see AudioMixer's retained clips).

#include <cstdint>
#include <type_traits>

namespace Engine::detail {

struct MixCommand {
    enum class Type : std::uint8_t {
        SetupGroup,    // index = group, other = parent, flag = filtered, a = gain, b = cut-off Hz
        DisableGroup,  // index = group
        SourceState,   // index = slot, other = group, flag = loop, a = volume, b = pitch
        Play,          // index = slot; restarts the slot's main voice
        PlayOneShot,   // index = slot, a = volume scale
        Stop,          // index = slot; every voice of the slot
        ReleaseSource, // index = slot; stop and reset for reuse
        GroupVolume,   // index = group, a = linear gain
        GroupCutoff,   // index = group, a = Hz
    };
    Type type = Type::Stop;
    bool flag = false;
    int index = 0;
    int other = 0;
    float a = 0.0f;
    float b = 0.0f;
    const float* samples = nullptr;      // a clip's samples: these,
    const std::int16_t* pcm16 = nullptr; // or these (AudioClip::Format::Pcm16)
    std::uint32_t length = 0;
    std::uint64_t seq = 0; // grows by one per command; plays are identified by it
};

static_assert(std::is_trivially_copyable_v<MixCommand>);
static_assert(std::is_trivially_destructible_v<MixCommand>);

} // namespace Engine::detail
