/*
 * Creates tweens and moves them forward. The static makers find the Tweens system of a runtime,
 * have Create add a record stamped with the current frame and physics step counts, then fill in
 * the end values and return a handle. Run hands elapsed time to the store in the frame and physics
 * phases, choosing records by update mode and leaving the children of a sequence to their parent.
 * Bulk kills go through KillMatching, which picks its tweens before it ends the first one.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/detail/TweenStore.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine {
namespace {
double NonNegative(float seconds) {
    return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
}
} // namespace

Tweens::Tweens(Runtime& r) : runtime(r), store(std::make_shared<detail::TweenStore>()) {
    store->Prepare(kTweenRoom);
}

Tweens::~Tweens() = default;

// Makes the record and its handle; the caller still has to store the end value. The duration may
// later be read as a speed, if SetSpeedBased is called.
Tween Tweens::Create(detail::TweenKind kind, Object* target, float duration) {
    const Time& time = runtime.GetTime();
    std::uint32_t index = store->Add(kind, time.FrameCount(), time.FixedStepCount());
    detail::TweenRecord& r = store->records[index];
    r.duration = NonNegative(duration);
    if (target) {
        r.target.Reset(target);
    }
    return Tween(store, index, r.serial);
}

Tween Tweens::Move(Object& target, glm::vec3 position, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::Position, &target, duration);
    self.store->records[t.index].toV = position;
    return t;
}

Tween Tweens::MoveLocal(Object& target, glm::vec3 localPosition, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::LocalPosition, &target, duration);
    self.store->records[t.index].toV = localPosition;
    return t;
}

Tween Tweens::Rotate(Object& target, glm::quat rotation, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::Rotation, &target, duration);
    // A rotation needs a unit quaternion; normalising once here accepts input whose length has
    // drifted from 1.
    self.store->records[t.index].toQ = glm::normalize(rotation);
    return t;
}

Tween Tweens::Rotate(Object& target, glm::vec3 eulerDegrees, float duration) {
    return Rotate(target, Math::Euler(eulerDegrees), duration);
}

Tween Tweens::RotateLocal(Object& target, glm::quat localRotation, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::LocalRotation, &target, duration);
    self.store->records[t.index].toQ = glm::normalize(localRotation);
    return t;
}

Tween Tweens::RotateLocal(Object& target, glm::vec3 localEulerDegrees, float duration) {
    return RotateLocal(target, Math::Euler(localEulerDegrees), duration);
}

Tween Tweens::Scale(Object& target, glm::vec3 localScale, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::LocalScale, &target, duration);
    self.store->records[t.index].toV = localScale;
    return t;
}

Tween Tweens::Scale(Object& target, float uniformScale, float duration) {
    return Scale(target, glm::vec3(uniformScale), duration);
}

Tween Tweens::Jump(Object& target, glm::vec3 position, float height, int hops, float duration) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::Jump, &target, duration);
    detail::TweenRecord& r = self.store->records[t.index];
    r.toV = position;
    r.height = height;
    r.hops = std::max(1, hops);
    return t;
}

Tween Tweens::JumpLocal(Object& target, glm::vec3 localPosition, float height, int hops, float duration) {
    Tween t = Jump(target, localPosition, height, hops, duration);
    // Both kinds use the same fields, so only the kind is changed. The switch is in time because a
    // tween is not advanced in the tick it was created in.
    target.GetRuntime().Get<Tweens>().store->records[t.index].kind = detail::TweenKind::LocalJump;
    return t;
}

Tween Tweens::PunchScale(Object& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    Tweens& self = target.GetRuntime().Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::PunchScale, &target, duration);
    detail::TweenRecord& r = self.store->records[t.index];
    // For this kind toV carries the punch vector, while Scale puts its end scale in the same
    // field. Below, a negative vibrato becomes 0 and elasticity is held to 0..1.
    r.toV = punch;
    r.vibrato = std::max(0, vibrato);
    r.elasticity = Math::Clamp01(elasticity);
    return t;
}

// There is no target object here, so destroying an object does not end the tween unless LinkTo
// ties them; whatever the getter and setter refer to must outlive it.
Tween Tweens::Float(Runtime& runtime, Callback<float()> getter, Callback<void(float)> setter, float to,
                    float duration) {
    Tweens& self = runtime.Get<Tweens>();
    Tween t = self.Create(detail::TweenKind::Float, nullptr, duration);
    detail::TweenRecord& r = self.store->records[t.index];
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.toF = to;
    return t;
}

Tween Tweens::Float(Runtime& runtime, float from, float to, float duration, Callback<void(float)> setter) {
    // No getter is passed because the start is known; fromGiven marks fromF as the value to start
    // from.
    Tween t = Float(runtime, nullptr, std::move(setter), to, duration);
    detail::TweenRecord& r = runtime.Get<Tweens>().store->records[t.index];
    r.fromF = from;
    r.fromGiven = true;
    return t;
}

// Unscaled time keeps the tween moving when the scale it drives is 0: on game time, a tween from 0
// back to 1 would get steps of 0 and never leave 0. Both lambdas refer to the runtime's own Time
// object, so they are valid only while that runtime lives.
Tween Tweens::TimeScale(Runtime& runtime, float to, float duration) {
    Time& time = runtime.GetTime();
    return Float(
               runtime, [&time] { return time.TimeScale(); }, [&time](float v) { time.SetTimeScale(v); }, to,
               duration)
        .SetUpdate(TweenUpdate::Unscaled);
}

Tween Tweens::Sequence(Runtime& runtime) {
    return runtime.Get<Tweens>().Create(detail::TweenKind::Sequence, nullptr, 0);
}

void Tweens::Run(bool fixedStep) {
    detail::TweenStore& s = *store;
    const Time& time = runtime.GetTime();
    std::uint64_t tick = fixedStep ? time.FixedStepCount() : time.FrameCount();
    double scaled = fixedStep ? time.FixedDeltaTime() : time.DeltaTime();
    double unscaled = time.UnscaledDeltaTime();
    s.Compact();
    s.iterating = true;
    // The count is fixed here, so tweens that callbacks add during the pass wait for a later one.
    std::size_t n = s.order.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t index = s.order[i];
        detail::TweenRecord& r = s.records[index];
        // A child gets its time through its sequence; advancing it here as well would count the
        // same time twice.
        if (!r.live || r.parent != detail::kNoParent) {
            continue;
        }
        if (fixedStep != (r.update == TweenUpdate::FixedStep)) {
            continue;
        }
        // A tween created during physics step 50 first moves in step 51. The two counters run
        // separately, so each pass compares its own.
        if ((fixedStep ? r.createdFixedStep : r.createdFrame) == tick) {
            continue;
        }
        s.Advance(index, r.update == TweenUpdate::Unscaled ? unscaled : scaled);
    }
    s.iterating = false;
    s.Compact();
}

void Tweens::OnFixedStep() {
    Run(true);
}
void Tweens::OnFrame() {
    Run(false);
}

void Tweens::OnObjectDestroyed(Object& object) {
    // Every record not yet freed is in the creation-order list; the free slots need no look.
    detail::TweenStore& s = *store;
    for (std::size_t k = 0; k < s.order.size(); ++k) {
        const std::uint32_t i = s.order[k];
        detail::TweenRecord& r = s.records[i];
        if (r.live && r.hasTarget && r.target.Get() == &object) {
            s.KillSilently(i);
        }
    }
}

std::size_t Tweens::KillMatching(bool complete, const Callback<bool(const detail::TweenRecord&)>& match) {
    // Chosen up front: tweens that completion callbacks start are left alone.
    detail::TweenStore& s = *store;
    // Reused between calls; a completion callback that kills more takes a list of its own.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> chosen;
    chosen.swap(killScratch);
    chosen.clear();
    for (const std::uint32_t i : s.order) {
        if (s.records[i].live && match(s.records[i])) {
            chosen.emplace_back(i, s.records[i].serial);
        }
    }
    for (auto [index, serial] : chosen) {
        // A completion callback may already have ended a tween chosen for later, and its slot may
        // hold a new one; looking up the serial skips both.
        if (s.Find(index, serial)) {
            s.Kill(index, complete);
        }
    }
    const std::size_t killed = chosen.size();
    // The larger buffer is kept: if a nested call left one with room for 64 and this one has room
    // for 16, the 64 stays.
    if (chosen.capacity() > killScratch.capacity()) {
        chosen.swap(killScratch);
    }
    return killed;
}

// Unlike KillAll this has no parent test, so a linked tween inside a sequence is picked as well.
std::size_t Tweens::Kill(Object& target, bool complete) {
    return KillMatching(complete, [&target](const detail::TweenRecord& r) {
        return r.hasTarget && r.target.Get() == &target;
    });
}

std::size_t Tweens::KillAll(bool complete) {
    // Top-level only: a sequence completes its own children in order.
    return KillMatching(complete, [](const detail::TweenRecord& r) { return r.parent == detail::kNoParent; });
}

std::size_t Tweens::ActiveCount() const {
    std::size_t n = 0;
    for (const detail::TweenRecord& r : store->records) {
        // A sequence counts as one, without its children. A tween whose target is gone is left out
        // even while its record is still marked live.
        n += r.live && r.parent == detail::kNoParent && !detail::TweenStore::TargetGone(r) ? 1 : 0;
    }
    return n;
}

} // namespace Engine
