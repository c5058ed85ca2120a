#pragma once
// Named views of the match camera rig. A ball contact asks for the match view;
// the serve and dunk views and the three spare game views can be bound to
// events by camera-state records.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vond::Dunewave {

enum class CameraStates : std::int32_t {
    MatchCam = 0,
    ServicesCam = 1,
    DunkCam = 2,
    GameCam1 = 3,
    GameCam2 = 4,
    GameCam3 = 5,
};

// The state a record's name spells once its blanks are removed ("Match Cam"
// and "MatchCam" alike); none for anything else.
std::optional<CameraStates> ParseCameraState(std::string_view name);

} // namespace Vond::Dunewave
