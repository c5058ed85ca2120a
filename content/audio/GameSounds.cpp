#include "content/audio/GameSounds.hpp"

#include "content/audio/LoudnessMeter.hpp"
#include "content/audio/detail/Generators.hpp"
#include "game/frame/audio/AudioMixData.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <string>
#include <vector>

namespace Vond::Content {

namespace detail = Audio::detail;

namespace {

// Scales to the target loudness, but never past -1.5 dBFS of peak: what
// cannot get louder than that stays a little under its target.
// The targets are the mix's tuning (AudioMixData): the table plays everything
// at volume 1, so they are the levels heard, balanced against each other.
void Level(AudioID id, double targetLufs, std::vector<float>& samples) {
    constexpr float kPeakCeiling = 0.84f;
    const bool loop = id >= AudioID::MenuMusic && id <= AudioID::Music3;
    const Loudness l = LoudnessMeter::MeasureLevel(samples);
    const double now = loop ? l.Integrated : l.MaxMomentary;
    if (l.PeakDb < -150.0) {
        return;
    }
    double gain = std::pow(10.0, (targetLufs - now) / 20.0);
    gain = std::min(gain, kPeakCeiling / std::pow(10.0, l.PeakDb / 20.0));
    for (float& s : samples) {
        s = static_cast<float>(s * gain);
    }
}

} // namespace

GameSounds GameSounds::Generate() {
    auto began = std::chrono::steady_clock::now();
    GameSounds sounds;
    const auto& mix = Vond::Managers::Audio::AudioMixData::Shipped();
    auto make = [&mix](AudioID id, std::vector<float> samples) {
        Level(id, mix.TargetLufs(id), samples);
        // The loops are 137 s between them, 26 MB as floats: held as 16-bit samples.
        const bool loop = id >= AudioID::MenuMusic && id <= AudioID::Music3;
        return Engine::AudioClip::Create(std::string(AudioIDName(id)), std::move(samples),
                                         loop ? Engine::AudioClip::Format::Pcm16
                                              : Engine::AudioClip::Format::Float);
    };
    // The four loops are most of the work and independent of each other: each
    // is made and levelled on its own thread, started first.
    std::future<Clip> loops[4];
    for (int i = 0; i < 4; ++i) {
        loops[i] = std::async(std::launch::async, [&make, i] {
            return make(static_cast<AudioID>(static_cast<int>(AudioID::MenuMusic) + i), detail::MusicLoop(i));
        });
    }
    auto set = [&](AudioID id, std::vector<float> samples) {
        sounds.clips[static_cast<std::size_t>(id)] = make(id, std::move(samples));
    };
    for (int i = 0; i < detail::kBallHitCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Ball1) + i), detail::BallHit(i));
    }
    for (int i = 0; i < detail::kVoiceCallCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Girl1) + i), detail::VoiceCall(i));
    }
    set(AudioID::WhistleLong, detail::Whistle(detail::WhistleKind::Long));
    set(AudioID::WhistleShort, detail::Whistle(detail::WhistleKind::Short));
    set(AudioID::WhistleFinish, detail::Whistle(detail::WhistleKind::Finish));
    set(AudioID::Click, detail::Click());
    set(AudioID::Buy, detail::Buy());
    set(AudioID::ChestOpen, detail::ChestOpen());
    set(AudioID::Collect, detail::Collect());
    for (int i = 0; i < 4; ++i) {
        sounds.clips[static_cast<std::size_t>(AudioID::MenuMusic) + static_cast<std::size_t>(i)] =
            loops[i].get();
    }
    // Making the loops peaks at tens of MB of float working buffers on four threads; freed, the
    // allocator kept some 14 MB of them resident for the whole run. Hand them back now.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    sounds.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return sounds;
}

namespace {
std::once_flag preparing;
std::shared_future<GameSounds>& Prepared() {
    static std::shared_future<GameSounds> sounds;
    return sounds;
}
} // namespace

void GameSounds::Prepare() {
    std::call_once(preparing, [] { Prepared() = std::async(std::launch::async, Generate).share(); });
}

const GameSounds& GameSounds::Shared() {
    Prepare();
    return Prepared().get();
}

} // namespace Vond::Content
