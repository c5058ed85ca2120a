#pragma once
// The marker over the player's athlete: it grows back to its placed scale
// 0.35 s after CharacterIndicatorOpen and shrinks away on CharacterIndicatorClose;
// a close during the open delay cancels the open. Game time (the dunk's slow
// motion slows it).

#include "engine/core/Behaviour.hpp"
#include "engine/tween/Tween.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Dunewave {

class CharacterArrowController : public Engine::Behaviour {
public:
    static constexpr float kOpenDelay = 0.35f; // s
    static constexpr float kScaleTime = 0.1f;  // s

    Engine::Tween OpenTween;
    glm::vec3 StartScale{1.0f}; // the marker's scale as placed

    // Takes the placed scale and listens to both events, with automatic removal.
    void Start() override;
    void OnDestroy() override;

    void CharacterIndicatorOpen();
    void CharacterIndicatorClose();

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
};

} // namespace Vond::Dunewave
