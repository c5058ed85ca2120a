#pragma once
// Movement tuning shared by all athletes.

namespace Vond::Dunewave {

struct CharacterMoveData {
    float ServicesGoSpeed = 4.0f; // m/s a server walks to its serving spot
};

} // namespace Vond::Dunewave
