#pragma once
// One kind of serve: the server's animation, the toss and the optional run-up.

#include "engine/tween/Ease.hpp"
#include "game/match/rally/ServeKind.hpp"

#include <glm/vec3.hpp>
#include <string>

namespace Vond::Dunewave {

struct ServeInfo {
    Vond::Dunewave::ServeKind ServeKind = ServeKind::Normal;
    std::string AnimationTriggerName;
    glm::vec3 BallTargetJumpPosition{
        0.0f};                         // m, serving spot to the toss point (mirrored for the player's side)
    float BallJumpPositionTime = 0.0f; // s the toss takes
    float BallJumpWaitTime = 0.0f;     // s from the routine's start to the toss
    float BallShotEndWaitTime = 0.0f;  // s after the toss until the routine ends
    float BallJumpHeight = 0.0f;       // m of the toss hop
    bool CharacterServeMove = false;   // run up from the walk-up position onto the spot
    glm::vec3 CharacterMovePosition{0.0f};  // m, serving spot to the walk-up position
    float CharacterMovePositionTime = 0.0f; // s of the run-up
    Engine::Ease CharacterMoveEase = Engine::Ease::Linear;
    std::string HapticIOS = "None";
    std::string HapticAndroid = "SoftImpact"; // vibration at the strike
    int BallContactAudioID = 0;
};

} // namespace Vond::Dunewave
