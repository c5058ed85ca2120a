/*
 * Drives the object's scale by tweens, from zero at Awake through a pulse around the stored
 * resting scale and back to zero, killing the running tween before each new one so that two do not
 * write the scale at once.
 */
#include "game/match/BallTrajectoryDots.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

using Engine::Tweens;

void BallTrajectoryDots::Awake() {
    scale = glm::vec3(kRestingScale);
    Owner().SetLocalScale(glm::vec3(0.0f));
}

void BallTrajectoryDots::Punch() {
    // A pulse that comes round again before the last one ended takes over from it.
    GetRuntime().Get<Tweens>().Kill(Owner());
    // From a resting scale of 0.15 this grows to 0.3 and settles at 0.15 again, 0.7 s in all.
    Tweens::Sequence(GetRuntime())
        .Append(Tweens::Scale(Owner(), scale * 2.0f, kPunchTime))
        .Append(Tweens::Scale(Owner(), scale, kPunchTime))
        .SetUpdate(Engine::TweenUpdate::Unscaled)
        .LinkTo(Owner());
}

void BallTrajectoryDots::Close() {
    GetRuntime().Get<Tweens>().Kill(Owner());
    Tweens::Scale(Owner(), glm::vec3(0.0f), kPunchTime).SetUpdate(Engine::TweenUpdate::Unscaled);
}

void BallTrajectoryDots::CloseInvoke() {
    GetRuntime().Get<Tweens>().Kill(Owner());
    Owner().SetLocalScale(glm::vec3(0.0f));
}
