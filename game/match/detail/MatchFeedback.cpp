#include "game/match/detail/MatchFeedback.hpp"

namespace Vond::Dunewave::detail {

ContactSounds ContactFeedback(Engine::Random& random, const std::string& /*haptic*/) {
    ContactSounds sounds{};
    sounds.ball = random.Range(0, 10);
    sounds.voice = random.Range(10, 22);
    return sounds;
}

} // namespace Vond::Dunewave::detail
