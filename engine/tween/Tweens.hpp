#pragma once
// Tweens: transform, value and time-scale animations over time, and sequences of
// them. Reached as runtime.Get<Tweens>(); the factories below find the runtime
// from the target object (or take it) and return a Tween handle to set up.
//
//  - Every tween defaults to out-quad easing, no delay, the frame clock.
//  - A tween whose target object is destroyed ends at once, silently: no update
//    or completion callback runs (the same for LinkTo objects).
//  - Positions and rotations are world or local as named; scale is local.
//  - Callbacks may create, kill and complete any tween, their own included.
//    Tweens created during a pass first move in a later one.

#include "engine/core/Callback.hpp"
#include "engine/core/System.hpp"
#include "engine/tween/Tween.hpp"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Object;
class Runtime;
namespace detail {
struct TweenStore;
struct TweenRecord;
enum class TweenKind : std::uint8_t;
} // namespace detail

class Tweens final : public System {
public:
    explicit Tweens(Runtime& runtime);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    SystemOrder Order() const override { return SystemOrder::Tweens; }

    // Durations are seconds (or, with SetSpeedBased, speeds); positions metres.
    static Tween Move(Object& target, glm::vec3 position, float duration);
    static Tween MoveLocal(Object& target, glm::vec3 localPosition, float duration);
    static Tween Rotate(Object& target, glm::quat rotation, float duration);
    static Tween Rotate(Object& target, glm::vec3 eulerDegrees, float duration);
    static Tween RotateLocal(Object& target, glm::quat localRotation, float duration);
    static Tween RotateLocal(Object& target, glm::vec3 localEulerDegrees, float duration);
    static Tween Scale(Object& target, glm::vec3 localScale, float duration);
    static Tween Scale(Object& target, float uniformScale, float duration);
    // `hops` parabolic hops of `height` metres (world up) while moving to `position`.
    static Tween Jump(Object& target, glm::vec3 position, float height, int hops, float duration);
    static Tween JumpLocal(Object& target, glm::vec3 localPosition, float height, int hops, float duration);
    // Swings the local scale by up to `punch` around its start value and back:
    // `vibrato` swings per second, `elasticity` 0..1 the size of the backward swings.
    static Tween PunchScale(Object& target, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // From getter() at start (after the delay) to `to`, written through `setter`.
    static Tween Float(Runtime& runtime, Callback<float()> getter, Callback<void(float)> setter, float to,
                       float duration);
    // From `from` to `to`.
    static Tween Float(Runtime& runtime, float from, float to, float duration, Callback<void(float)> setter);
    // The game's time scale, on the unscaled clock so it can reach 0 and come back.
    static Tween TimeScale(Runtime& runtime, float to, float duration);
    static Tween Sequence(Runtime& runtime);

    // Kills every tween on `target` (or all); returns how many were running.
    std::size_t Kill(Object& target, bool complete = false);
    std::size_t KillAll(bool complete = false);
    std::size_t ActiveCount() const;

    void OnFixedStep() override;
    void OnFrame() override;
    void OnObjectDestroyed(Object& object) override;

private:
    Tween Create(detail::TweenKind kind, Object* target, float duration);
    std::size_t KillMatching(bool complete, const Callback<bool(const detail::TweenRecord&)>& match);
    void Run(bool fixedStep);

    Runtime& runtime;
    static constexpr std::uint32_t kTweenRoom = 256; // tweens alive at once before the store grows
    std::shared_ptr<detail::TweenStore> store;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> killScratch; // (index, serial) chosen by a kill
};

} // namespace Engine
