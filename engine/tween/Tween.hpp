#pragma once
// A non-owning handle to a running tween or sequence, with the fluent set-up:
//
//   Tween t = Tweens::Move(ball, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(f);
//
// The handle reads as dead (IsActive() false) once the tween is over: completed,
// killed, or ended because its target object was destroyed. Calls on a dead or
// empty handle do nothing, also after the runtime is gone. Copies refer to the
// same tween. Set a tween up in the frame you create it: it starts counting in the
// next update of its clock, and captures its start value when its delay is over.

#include "engine/core/Callback.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenUpdate.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

class Object;
namespace detail {
struct TweenStore;
struct TweenRecord;
} // namespace detail

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds past the delay at the last update.
    float Elapsed() const;
    // Seconds; for a speed-based tween, known once its delay is over.
    float Duration() const;

    // `overshoot` matters for the Back kinds only.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // The duration argument becomes a speed in units per second (metres, degrees,
    // scale or value units); the duration is distance / speed, measured at start.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetUpdate(TweenUpdate update);
    // Called after every update, and once more with the final value on completion.
    Tween& OnUpdate(Callback<void()> callback);
    Tween& OnComplete(Callback<void()> callback);
    // Ends the tween silently when `object` is destroyed (for value tweens whose
    // setter writes into that object; transform tweens are linked to their target).
    Tween& LinkTo(Object& object);

    // Sequences only. The child must be fresh: created this frame, not started,
    // not in another sequence, not speed-based; its delay (set before adding)
    // shifts it within the sequence, its update mode is the sequence's.
    Tween& Append(Tween child);
    Tween& Join(Tween child); // starts together with the item appended last
    Tween& Insert(float atSeconds, Tween child);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Callback<void()> callback);

    // Ends the tween. With `complete`, it jumps to its end value first and calls
    // OnUpdate and OnComplete (a sequence completes all its children in order).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    friend class Tweens;
    Tween(std::weak_ptr<detail::TweenStore> s, std::uint32_t i, std::uint32_t n)
        : store(std::move(s)), index(i), serial(n) {}
    detail::TweenRecord* Lock(std::shared_ptr<detail::TweenStore>& locked) const;
    // Where Append, Join and Insert put a child in this sequence.
    enum class Slot {
        AtEnd,    // after everything placed so far
        WithLast, // starting with the item appended last
        At,       // at a given time, seconds from the sequence's start
    };
    Tween& Place(Tween child, Slot slot, float atSeconds);

    std::weak_ptr<detail::TweenStore> store;
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

} // namespace Engine
