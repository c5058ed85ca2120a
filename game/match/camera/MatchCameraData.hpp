#pragma once
// How the camera rig moves between the match view and the serve view.

#include "engine/tween/Ease.hpp"

namespace Vond::Dunewave {

struct MatchCameraData {
    float SetServicesCameraTime = 1.0f; // s to move to the serve view
    Engine::Ease SetServicesCameraEase = Engine::Ease::InOutSine;
    float SetMatchCameraTime = 1.0f; // s to move back to the match view
    Engine::Ease SetMatchCameraEase = Engine::Ease::InOutSine;
};

} // namespace Vond::Dunewave
