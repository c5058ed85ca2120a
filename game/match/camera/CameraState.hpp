#pragma once
// One named view the camera director knows: its virtual camera and, when
// registerToEvent is set, the event that stands for it.

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Ref.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/camera/CameraStates.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Vond::Dunewave {

struct CameraState {
    std::string Name; // a CameraStates value, blanks allowed ("Match Cam")
    Engine::Ref<Engine::VirtualCamera> Camera;
    bool RegisterToEvent = false;
    EventTypes TargetEvent = EventTypes::GameCam1;

    // The state the name spells, once Initialize has parsed it.
    std::optional<CameraStates> State;

    // False (with one error line) when the name spells no state; nothing is
    // registered then. A record that does not register is not checked.
    // The registration is held in `listeners`, which belongs to the camera director.
    bool Initialize(std::vector<Vond::Managers::Events::ListenerHandle>& listeners);
};

} // namespace Vond::Dunewave
