#include "game/match/camera/CameraState.hpp"

#include "engine/core/Log.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

namespace {
// The event only marks that the view was called for; the rig and the camera
// mode decide what is on screen.
void StateCalled() {}
} // namespace

bool CameraState::Initialize(CameraMaster& /*master*/) {
    if (!registerToEvent) {
        return true;
    }
    state = ParseCameraState(name);
    if (!state) {
        Engine::Log::Error("CameraMaster: \"" + name + "\" names no camera state");
        return false;
    }
    detail::Listen(targetEvent, Vond::Managers::Events::Listener::Of<&StateCalled>());
    return true;
}

} // namespace Vond::Dunewave
