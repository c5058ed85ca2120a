#pragma once
// Moves the camera rig between the match and serve views. So far it only takes its place on the bus; the
// moves come with the camera work.

#include "engine/core/Behaviour.hpp"

namespace Vond::Dunewave {

class MatchCameraController : public Engine::Behaviour {
public:
    void Initialize();

private:
    void OnPlayerGoingToUseService() {}
    void OnPlayerShotService() {}
};

} // namespace Vond::Dunewave
