#pragma once
// Chooses which view of the match the camera rig shows. So far it records the
// view asked for last; the camera states and blends come with the camera work.

#include "engine/core/Behaviour.hpp"
#include "game/match/CameraStates.hpp"

namespace Vond::Dunewave {

class CameraMaster : public Engine::Behaviour {
public:
    void Initialize() {}
    void SetCamera(CameraStates state, bool closeLastCamera) {
        lastState = state;
        lastClosed = closeLastCamera;
        ++requests;
    }
    CameraStates LastState() const { return lastState; }
    int Requests() const { return requests; }

private:
    CameraStates lastState = CameraStates::MatchCam;
    bool lastClosed = false;
    int requests = 0;
};

} // namespace Vond::Dunewave
