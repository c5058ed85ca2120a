#include "game/match/camera/CameraState.hpp"

#include "engine/core/Log.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

namespace {
// The event only marks that the view was called for; the rig and the camera
// mode decide what is on screen.
void StateCalled() {}
} // namespace

bool CameraState::Initialize(std::vector<Vond::Managers::Events::ListenerHandle>& listeners) {
    if (!RegisterToEvent) {
        return true;
    }
    State = ParseCameraState(Name);
    if (!State) {
        Engine::Log::Error("CameraMaster: \"" + Name + "\" names no camera state");
        return false;
    }
    detail::Listen(listeners, TargetEvent, Vond::Managers::Events::Listener::Of<&StateCalled>());
    return true;
}

} // namespace Vond::Dunewave
