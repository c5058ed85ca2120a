#include "content/audio/GameSounds.hpp"

#include "content/audio/LoudnessMeter.hpp"
#include "content/audio/detail/Generators.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace Dunewave::Content {

namespace detail = Audio::detail;

namespace {

// Loudness each clip is made at, LUFS at full volume: one-shots by their
// loudest 400 ms, music loops integrated. The table plays everything at
// volume 1, so these are the levels heard, balanced against each other.
double TargetLufs(AudioID id) {
    switch (id) {
    case AudioID::Ball1: // hand serve
        return -15.5;
    case AudioID::Ball6: // jump serve
        return -15.0;
    case AudioID::Ball3: // spike
        return -14.5;
    case AudioID::Ball8: // hard spike
        return -14.0;
    case AudioID::Ball2: // forearm pass
    case AudioID::Ball5: // bump
    case AudioID::Ball7: // dig
        return -16.5;
    case AudioID::Ball4: // finger set
    case AudioID::Ball9: // tip
        return -17.5;
    case AudioID::Ball10: // the ball landing, under the whistle it comes with
        return -19.0;
    case AudioID::WhistleLong:
    case AudioID::WhistleShort:
    case AudioID::WhistleFinish:
        return -18.0;
    case AudioID::MenuMusic: // the menus have nothing else playing
        return -24.0;
    case AudioID::Music1:
    case AudioID::Music2:
    case AudioID::Music3: // a bed under the play
        return -26.0;
    case AudioID::Click:
    case AudioID::Collect: // short and bright, heard in quick runs
        return -22.0;
    case AudioID::Buy:
    case AudioID::ChestOpen:
        return -21.0;
    default: // the calls, from across the court
        return -20.0;
    }
}

// Scales to the target loudness, but never past -1.5 dBFS of peak: what
// cannot get louder than that stays a little under its target.
void Level(AudioID id, std::vector<float>& samples) {
    constexpr float kPeakCeiling = 0.84f;
    const bool loop = id >= AudioID::MenuMusic && id <= AudioID::Music3;
    const Loudness l = LoudnessMeter::Measure(samples);
    const double now = loop ? l.integrated : l.maxMomentary;
    if (l.peakDb < -150.0) {
        return;
    }
    double gain = std::pow(10.0, (TargetLufs(id) - now) / 20.0);
    gain = std::min(gain, kPeakCeiling / std::pow(10.0, l.peakDb / 20.0));
    for (float& s : samples) {
        s = static_cast<float>(s * gain);
    }
}

} // namespace

GameSounds GameSounds::Generate() {
    auto began = std::chrono::steady_clock::now();
    GameSounds sounds;
    auto set = [&](AudioID id, std::vector<float> samples) {
        Level(id, samples);
        sounds.clips[static_cast<std::size_t>(id)] =
            Engine::AudioClip::Create(std::string(AudioIDName(id)), std::move(samples));
    };
    for (int i = 0; i < detail::kBallHitCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Ball1) + i), detail::BallHit(i));
    }
    for (int i = 0; i < detail::kVoiceCallCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Girl1) + i), detail::VoiceCall(i));
    }
    // The four loops are most of the work and independent of each other.
    std::future<std::vector<float>> loops[] = {std::async(std::launch::async, detail::MusicLoop, 0),
                                               std::async(std::launch::async, detail::MusicLoop, 1),
                                               std::async(std::launch::async, detail::MusicLoop, 2),
                                               std::async(std::launch::async, detail::MusicLoop, 3)};
    set(AudioID::WhistleLong, detail::Whistle(detail::WhistleKind::Long));
    set(AudioID::WhistleShort, detail::Whistle(detail::WhistleKind::Short));
    set(AudioID::WhistleFinish, detail::Whistle(detail::WhistleKind::Finish));
    set(AudioID::Click, detail::Click());
    set(AudioID::Buy, detail::Buy());
    set(AudioID::ChestOpen, detail::ChestOpen());
    set(AudioID::Collect, detail::Collect());
    set(AudioID::MenuMusic, loops[0].get());
    set(AudioID::Music1, loops[1].get());
    set(AudioID::Music2, loops[2].get());
    set(AudioID::Music3, loops[3].get());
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

} // namespace Dunewave::Content
