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

// Making a sound frees float working buffers many times its size; the allocator would keep them
// resident for the whole run (some 14 MB once, for the loops). Hand them back.
void HandBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

GameSounds GameSounds::Generate() {
    auto began = std::chrono::steady_clock::now();
    GameSounds sounds;
    const auto& mix = Vond::Managers::Audio::AudioMixData::Shipped();
    auto make = [&mix](AudioID id, std::vector<float> samples) -> Clip {
        Level(id, mix.TargetLufs(id), samples);
        // The loops are 137 s between them, 26 MB as floats: held as 16-bit samples.
        return Engine::AudioClip::Create(std::string(AudioIDName(id)), std::move(samples),
                                         IsLoop(id) ? Engine::AudioClip::Format::Pcm16
                                                    : Engine::AudioClip::Format::Float);
    };
    for (int i = 0; i < 4; ++i) {
        const auto id = static_cast<AudioID>(static_cast<int>(AudioID::MenuMusic) + i);
        sounds.loops[static_cast<std::size_t>(i)] =
            std::make_shared<Engine::OnDemandClip>(std::string(AudioIDName(id)), [make, id, i] {
                Clip clip = make(id, detail::MusicLoop(i));
                HandBackFreedMemory();
                return clip;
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
    HandBackFreedMemory();
    sounds.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return sounds;
}

GameSounds::Clip GameSounds::Get(AudioID id) const {
    if (IsLoop(id)) {
        return Loop(id)->Get();
    }
    return clips[static_cast<std::size_t>(id)];
}

std::shared_ptr<Engine::OnDemandClip> GameSounds::Loop(AudioID id) const {
    if (!IsLoop(id)) {
        return nullptr;
    }
    return loops[static_cast<std::size_t>(static_cast<int>(id) - static_cast<int>(AudioID::MenuMusic))];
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
