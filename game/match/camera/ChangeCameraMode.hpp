#pragma once
// Shows the camera of the saved camera mode: one camera object per mode, of
// which only the chosen one is active. One instance per runtime, reached as
// Instance(). The cameras it switches belong to its level, so the latest one
// to wake takes over: a restarted level's switcher replaces the outgoing
// one's even while that is still waiting for its destruction sweep.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <vector>

namespace Vond::Dunewave {

class ChangeCameraMode : public Engine::Behaviour {
public:
    // One per camera mode, 0 to 5.
    std::vector<Engine::Ref<Engine::Object>> Cameras;

    static ChangeCameraMode* Instance();

    void Awake() override;
    // Deactivates every active camera, then activates the saved mode's one.
    void ChangeCamera();
    int AppliedMode() const { return appliedMode; }

private:
    int appliedMode = -1;
};

} // namespace Vond::Dunewave
