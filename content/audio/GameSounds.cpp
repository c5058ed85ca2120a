#include "content/audio/GameSounds.hpp"

#include "content/audio/detail/Generators.hpp"

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <vector>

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
