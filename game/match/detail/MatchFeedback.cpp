#include "game/match/detail/MatchFeedback.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AudioID.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/audio/HapticController.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave::detail {

ContactSounds ContactFeedback(Engine::Random& random, const std::string& haptic) {
    if (auto kind = Vond::Utility::ParseHapticType(haptic);
        kind && *kind != Vond::Utility::HapticTypes::None && Engine::Runtime::HasCurrent()) {
        Vond::Utility::HapticController::Instance()->Vibrate(*kind);
    }
    ContactSounds sounds{};
    sounds.ball = random.Range(0, 10);
    sounds.voice = random.Range(10, 22);
    if (auto* hub = Hub()) {
        if (auto* audio = hub->GetAudioManager()) {
            audio->PlayAudio(static_cast<AudioID>(sounds.ball));
            audio->PlayAudio(static_cast<AudioID>(sounds.voice));
        }
    }
    return sounds;
}

} // namespace Vond::Dunewave::detail
