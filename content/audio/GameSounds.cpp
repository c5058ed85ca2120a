#include "content/audio/GameSounds.hpp"

#include "content/audio/detail/Generators.hpp"

#include <chrono>
#include <string>

namespace Dunewave::Content {

namespace detail = Audio::detail;

GameSounds GameSounds::Generate() {
    auto began = std::chrono::steady_clock::now();
    GameSounds sounds;
    auto set = [&](AudioID id, std::vector<float> samples) {
        sounds.clips[static_cast<std::size_t>(id)] =
            Engine::AudioClip::Create(std::string(AudioIDName(id)), std::move(samples));
    };
    for (int i = 0; i < detail::kBallHitCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Ball1) + i), detail::BallHit(i));
    }
    for (int i = 0; i < detail::kVoiceCallCount; ++i) {
        set(static_cast<AudioID>(static_cast<int>(AudioID::Girl1) + i), detail::VoiceCall(i));
    }
    set(AudioID::MenuMusic, detail::MusicLoop(0));
    set(AudioID::Music1, detail::MusicLoop(1));
    set(AudioID::Music2, detail::MusicLoop(2));
    set(AudioID::Music3, detail::MusicLoop(3));
    set(AudioID::WhistleLong, detail::Whistle(detail::WhistleKind::Long));
    set(AudioID::WhistleShort, detail::Whistle(detail::WhistleKind::Short));
    set(AudioID::WhistleFinish, detail::Whistle(detail::WhistleKind::Finish));
    set(AudioID::Click, detail::Click());
    set(AudioID::Buy, detail::Buy());
    set(AudioID::ChestOpen, detail::ChestOpen());
    set(AudioID::Collect, detail::Collect());
    sounds.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    return sounds;
}

const GameSounds& GameSounds::Shared() {
    static const GameSounds sounds = Generate();
    return sounds;
}

} // namespace Dunewave::Content
