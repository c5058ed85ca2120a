#pragma once
// One moment of an athlete's body as joint angles, and the procedural clips
// the athletes' animation states play: idle, the run cycle, the turn hop, the
// crouched wait, the forearm pass, the two sets, the two dunk jumps, the two
// serves and the fail stumble. A clip is a pure function of its normalised
// time, so a pose can be checked without a scene.
//
// Angles are Euler degrees in each joint's parent frame (the figure faces +z,
// left is −x): a negative x on a shoulder or hip swings the limb forward and
// up, a positive x on a knee bends the shin back, a negative x on an elbow
// bends the forearm forward; a shoulder's z spreads the arm sideways (outward
// is −z on the left, +z on the right).

#include "engine/animation/AnimatorPose.hpp"

#include <glm/glm.hpp>
#include <string_view>

namespace Vond::Content {

struct AthletePose {
    glm::vec3 Body{0.0f}; // metres the "Body" joint sits off its rest: y up (jumps), z forward (lunges)
    glm::vec3 Hips{0.0f};
    glm::vec3 Torso{0.0f};
    glm::vec3 Head{0.0f};
    glm::vec3 ShoulderL{0.0f}, ShoulderR{0.0f};
    glm::vec3 ElbowL{0.0f}, ElbowR{0.0f};
    glm::vec3 HipL{0.0f}, HipR{0.0f};
    glm::vec3 KneeL{0.0f}, KneeR{0.0f};
    float Breath = 0.0f; // −1..1, the torso's breathing squash
};

// The leg lengths the poses keep the feet on the sand with (metres, at height 1).
inline constexpr float kAthleteThigh = 0.45f;
inline constexpr float kAthleteShin = 0.47f;

// The ready stance (knees bent, arms low and forward); `crouch` 0 stands straight, 1 is deep.
AthletePose ReadyPose(float crouch);
// Component-wise blend, `weight` 0 gives `a`.
AthletePose BlendPoses(const AthletePose& a, const AthletePose& b, float weight);

// A clip's pose `normalizedTime` (0..1) through it. `seconds` is a free-running
// clock that only looping details (breathing) follow. Unknown clips stand ready.
AthletePose ClipPose(std::string_view clip, float normalizedTime, float seconds = 0.0f);
// The pose an animator's state asks for, blend states included.
AthletePose PoseFromAnimator(const Engine::AnimatorPose& pose, float seconds = 0.0f);

// How high the hips stand with these leg angles, less their straight height: ≤ 0.
float LegDrop(const AthletePose& pose);

} // namespace Vond::Content
