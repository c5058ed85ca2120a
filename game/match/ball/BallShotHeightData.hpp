#pragma once
// Apex heights of the match's hits, in metres above the point where the ball is struck.

namespace Vond::Dunewave {

struct BallShotHeightData {
    float ServiceHeight = 2.0f;      // a serve's arc
    float StandardPassHeight = 5.0f; // an ordinary pass or shot
    float DunkPassHeight = 6.0f;     // a set played to a teammate who is to dunk
};

} // namespace Vond::Dunewave
