#pragma once
// Keeps a world-space piece of interface (a label, a marker over a head)
// turned the way the main camera looks, after every frame, so it reads flat
// on the screen wherever the camera goes. Optionally hands the main camera to
// the object's canvas, so touches on the canvas are cast from it.
//
// A world-space Canvas has its own faceCamera switch in the engine; this
// behaviour is the game's way and also serves objects without a canvas. Set
// one or the other on a canvas, not both.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/timer/Subscription.hpp"

namespace Vond::Dunewave {

class CameraConstraint : public Engine::Behaviour {
public:
    bool RegisterCameraToCanvas = false;
    // The main camera's object, found before the first frame.
    Engine::Ref<Engine::Object> Camera;

    void OnEnable() override;
    void Start() override;

private:
    void Face();

    Engine::Subscription facing;
};

} // namespace Vond::Dunewave
