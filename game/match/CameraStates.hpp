#pragma once
// Named views of the match camera rig. The match view is the one a ball
// contact asks for; the camera work adds the serve and dunk views.

#include <cstdint>

namespace Vond::Dunewave {

enum class CameraStates : std::int32_t {
    MatchCam = 0,
};

} // namespace Vond::Dunewave
