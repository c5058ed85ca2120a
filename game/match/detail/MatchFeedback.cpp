#include "game/match/detail/MatchFeedback.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AudioID.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/audio/HapticController.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/detail/MatchBus.hpp"

#include <array>

namespace Vond::Dunewave::detail {

namespace {

constexpr int Id(AudioID id) {
    return static_cast<int>(id);
}

// The hits, as the sounds are made: Ball1 hand serve, Ball2 forearm pass,
// Ball3 spike, Ball4 finger set, Ball5 bump, Ball6 jump serve, Ball7 dig,
// Ball8 hard spike, Ball9 tip.
constexpr std::array kServe = {Id(AudioID::Ball1), Id(AudioID::Ball6)};
constexpr std::array kSpike = {Id(AudioID::Ball3), Id(AudioID::Ball8), Id(AudioID::Ball9)};
constexpr std::array kEpicSpike = {Id(AudioID::Ball8), Id(AudioID::Ball3)};
constexpr std::array kSet = {Id(AudioID::Ball4), Id(AudioID::Ball9)};
constexpr std::array kPass = {Id(AudioID::Ball2), Id(AudioID::Ball5)};
constexpr std::array kDig = {Id(AudioID::Ball7), Id(AudioID::Ball2)};

// One draw covers every pool: 720 divides evenly by each pool's size.
constexpr int kHitDraw = 720;
// Not every contact calls (the share is the mix's tuning): a shout on every
// touch wears thin. One draw picks both the call and whether it is heard,
// in steps of a hundredth of the share.
constexpr int kVoiceCount = Id(AudioID::Girl12) - Id(AudioID::Girl1) + 1;
constexpr int kVoiceDraw = 100 * kVoiceCount;

} // namespace

ShotKind ShotKindOf(BallReactions reaction) {
    switch (reaction) {
    case BallReactions::EpicDunk:
        return ShotKind::EpicSpike;
    case BallReactions::NormalDunk:
        return ShotKind::Spike;
    case BallReactions::HighHeightPass:
        return ShotKind::Set;
    case BallReactions::MidHeightPass:
        return ShotKind::Pass;
    case BallReactions::LowHeightPass:
        break;
    }
    return ShotKind::Dig;
}

std::span<const int> HitPool(ShotKind kind) {
    switch (kind) {
    case ShotKind::Serve:
        return kServe;
    case ShotKind::Spike:
        return kSpike;
    case ShotKind::EpicSpike:
        return kEpicSpike;
    case ShotKind::Set:
        return kSet;
    case ShotKind::Pass:
        return kPass;
    case ShotKind::Dig:
        break;
    }
    return kDig;
}

ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic, ShotKind kind) {
    const auto* hub = Hub();
    const auto* audio = hub ? hub->GetAudioManager() : nullptr;
    const float share = audio && audio->IsInitialized()
                            ? audio->Mix().CallShare
                            : Vond::Managers::Audio::AudioMixData::Shipped().CallShare;
    return ContactFeedback(random, haptic, kind, share);
}

ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic, ShotKind kind,
                              float callShare) {
    if (auto k = Vond::Utility::ParseHapticType(haptic);
        k && *k != Vond::Utility::HapticTypes::None && Engine::Runtime::HasCurrent()) {
        Vond::Utility::HapticController::Instance()->Vibrate(*k);
    }
    const std::span<const int> pool = HitPool(kind);
    static_assert(kHitDraw % 6 == 0, "every pool size divides the draw");
    ContactSounds sounds{};
    sounds.Ball = pool[static_cast<std::size_t>(random.Range(0, kHitDraw)) % pool.size()];
    const int voice = random.Range(0, kVoiceDraw);
    const bool calls = static_cast<float>(voice / kVoiceCount) < 100.0f * callShare;
    sounds.Voice = calls ? Id(AudioID::Girl1) + voice % kVoiceCount : -1;
    if (auto* hub = Hub()) {
        if (auto* audio = hub->GetAudioManager()) {
            audio->PlayAudio(static_cast<AudioID>(sounds.Ball));
            if (sounds.Voice >= 0) {
                audio->PlayAudio(static_cast<AudioID>(sounds.Voice));
            }
        }
    }
    return sounds;
}

} // namespace Vond::Dunewave::detail
