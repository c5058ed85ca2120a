/*
 * Puts an AthletePose onto the joints of an athlete's object tree. LateUpdate takes the pose from
 * an animator, or from the idle clip when there is none, and passes it through ApplyCached to Turn
 * using the references FindJoints stored. The static Apply shares Turn but finds each joint by
 * path, so it works without a component.
 */
#include "content/models/AthletePoser.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

#include <cmath>
#include <iterator>

namespace Vond::Content {
namespace {

// The order must match the Joint enum and the angles table in Turn; the static_assert checks only
// the count.
constexpr const char* kPaths[] = {
    "Body",
    "Body/Hips",
    "Body/Hips/Torso",
    "Body/Hips/Torso/Head",
    "Body/Hips/Torso/ShoulderL",
    "Body/Hips/Torso/ShoulderL/ElbowL",
    "Body/Hips/Torso/ShoulderR",
    "Body/Hips/Torso/ShoulderR/ElbowR",
    "Body/Hips/HipL",
    "Body/Hips/HipL/KneeL",
    "Body/Hips/HipR",
    "Body/Hips/HipR/KneeR",
    "Body/Hips/HipL/KneeL/Foot",
    "Body/Hips/HipR/KneeR/Foot",
};

// The feet hang 1.5 cm below the ankles' rest height; lift the body so the soles sit on the sand.
constexpr float kSoleLift = 0.025f;
constexpr int FootLIndex = 12;
constexpr int FootRIndex = 13;

template <typename Lookup> void Turn(const AthletePose& pose, Lookup&& joint) {
    if (Engine::Object* body = joint(0)) {
        // LegDrop is zero or negative, so bending the knees lowers the body: hips at -42 and knees
        // at 78 degrees sink it about 0.21 m.
        body->SetLocalPosition({0.0f, LegDrop(pose) + kSoleLift + pose.Body.y, pose.Body.z});
    }
    // Slot 0 is empty because the body is moved, not turned; the loop starts at 1.
    const glm::vec3* angles[] = {nullptr,         &pose.Hips,   &pose.Torso,     &pose.Head,
                                 &pose.ShoulderL, &pose.ElbowL, &pose.ShoulderR, &pose.ElbowR,
                                 &pose.HipL,      &pose.KneeL,  &pose.HipR,      &pose.KneeR};
    for (int i = 1; i < 12; ++i) {
        if (Engine::Object* j = joint(i)) {
            j->SetLocalRotation(Engine::Math::Euler(*angles[i]));
        }
    }
    // Feet stay level with the sand whatever the knees do.
    if (Engine::Object* foot = joint(FootLIndex)) {
        // Cancels the pitch inherited from hip and knee: -42 and 78 add up to 36, so the foot
        // turns -36.
        foot->SetLocalRotation(Engine::Math::Euler(-(pose.HipL.x + pose.KneeL.x), 0.0f, 0.0f));
    }
    if (Engine::Object* foot = joint(FootRIndex)) {
        foot->SetLocalRotation(Engine::Math::Euler(-(pose.HipR.x + pose.KneeR.x), 0.0f, 0.0f));
    }
    if (Engine::Object* torso = joint(2)) {
        torso->SetLocalScale({1.0f - 0.008f * pose.Breath, 1.0f + 0.015f * pose.Breath, 1.0f});
    }
}

} // namespace

void AthletePoser::FindJoints() {
    static_assert(std::size(kPaths) == Count, "one path per joint");
    found = true;
    for (int i = 0; i < Count; ++i) {
        joints[static_cast<std::size_t>(i)].Reset(Owner().FindChild(kPaths[i]));
    }
}

void AthletePoser::Start() {
    FindJoints();
}

void AthletePoser::LateUpdate() {
    // Nothing in play reads the joints: a headless match has no one to show them to.
    if (!GetRuntime().GetScreen().drawn) {
        return;
    }
    if (!found) {
        FindJoints();
    }
    // Searched again each drawn frame until one turns up, so an animator added later is still
    // picked up.
    if (!animator.Get()) {
        Engine::Animator* a = Owner().GetComponent<Engine::Animator>();
        animator.Reset(a ? a : Owner().GetComponentInChildren<Engine::Animator>());
    }
    const float seconds = GetRuntime().GetTime().GameTime() + Phase;
    if (const Engine::Animator* a = animator.Get()) {
        current = PoseFromAnimator(a->Pose(), seconds);
    } else {
        // One idle cycle lasts two seconds: at 5 s, 2.5 leaves 0.5. The max stops a negative Phase
        // from giving a negative clip time.
        current = ClipPose("Idle", std::fmod(std::max(seconds, 0.0f) / 2.0f, 1.0f), seconds);
    }
    ApplyCached(current);
}

void AthletePoser::ApplyCached(const AthletePose& pose) {
    Turn(pose, [this](int i) { return joints[static_cast<std::size_t>(i)].Get(); });
}

void AthletePoser::Apply(Engine::Object& athlete, const AthletePose& pose) {
    Turn(pose, [&athlete](int i) { return athlete.FindChild(kPaths[i]); });
}

} // namespace Vond::Content
