#pragma once
// One kind of reaction to an incoming ball (a pass at some height, or a dunk):
// its animation, the height and moment the athlete meets the ball, and what
// the last hit worked out for it. The match holds five, shared and rewritten
// at every hit.

#include "game/match/reactions/BallReactions.hpp"
#include "game/match/ball/LaunchData.hpp"

#include <glm/vec3.hpp>
#include <string>

namespace Vond::Dunewave {

struct BallReactionInfo {
    bool Dunk = false;
    BallReactions BallReaction = BallReactions::LowHeightPass;
    std::string AnimationTriggerName;
    float TargetReactionHeight = 0.0f;        // m, world height at which the athlete meets the ball
    float AnimationActiveTime = 0.0f;         // s from the animation's start to the meeting
    glm::vec3 BallPositionDifferent{0.0f};    // m, meeting point to the athlete's standing spot
    float TimeTolerance = 0.05f;              // s the contact comes before the ball reaches the height
    std::string HapticIOS = "None";           // carried for the other phone platform
    std::string HapticAndroid = "SoftImpact"; // vibration at contact
    int BallContactAudioID = 0;               // carried; no sound is chosen by it

    // Written at each hit.
    bool CouldNotBeCalculated = false;   // the last arc never passed the height on its way down
    float CalculatedTimeToHeight = 0.0f; // s of flight when the ball passes the height going down
    glm::vec3 CalculatedFallPositionToHeight{0.0f};

    bool LookToLastShotStartPosition = false; // passes: face the reaction spot from LaunchData's start
    Vond::Managers::LaunchData LaunchData;    // authored only; its start position is read
};

} // namespace Vond::Dunewave
