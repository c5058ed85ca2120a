/*
 * Steps tweens and sequences held in reusable records. Add takes a slot, Advance turns elapsed
 * seconds into time past the delay, and Goto reads the start values on the first run, writes the
 * eased value or drives a sequence's children, then runs the callbacks. Ending a tween only clears
 * `live` and counts it in `endings`; its slot stays in `order` until Compact frees it outside a
 * pass. Tweens are named by index and serial, so Find rejects a stale name once its slot is
 * reused.
 */
#include "engine/tween/detail/TweenStore.hpp"

#include "engine/core/VMath.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine::detail {
namespace {
// Children end at sums of start and length; allow for the rounding in those sums.
constexpr double kEndTolerance = 1e-7;   // seconds
constexpr std::size_t kSequenceRoom = 8; // children a new record has room for before it grows

// Startup and Apply dereference the target for the kinds that give true here; for the others
// TargetGone is false and the pointer goes unused.
bool NeedsTarget(TweenKind kind) {
    return kind != TweenKind::Float && kind != TweenKind::Sequence && kind != TweenKind::Callback;
}
} // namespace

void TweenStore::Prepare(std::uint32_t count) {
    const auto first = static_cast<std::uint32_t>(records.size());
    records.resize(first + count);
    freeSlots.reserve(freeSlots.size() + count);
    for (std::uint32_t i = first + count; i > first; --i) {
        records[i - 1].items.reserve(kSequenceRoom);
        freeSlots.push_back(i - 1); // the lowest index is handed out first
    }
    order.reserve(order.size() + count);
    scratch.reserve(scratch.size() + count);
}

// Takes a free slot if there is one, else grows the deque at its end, which leaves references to
// existing records valid for a Goto further up the call stack.
std::uint32_t TweenStore::Add(TweenKind kind, std::uint64_t frame, std::uint64_t fixedStep) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records.size());
        records.emplace_back();
        records.back().items.reserve(kSequenceRoom); // kept when the slot is reused
    }
    TweenRecord& r = records[index];
    // The serial outlives the reset below. If slot 3 last held serial 4, the new tween gets 5, and
    // a handle or sequence item still holding (3, 4) finds nothing.
    std::uint32_t serial = r.serial + 1;
    std::vector<SequenceItem> keep = std::move(r.items); // reuse its capacity
    r = TweenRecord{};
    keep.clear();
    r.items = std::move(keep);
    r.serial = serial;
    r.kind = kind;
    r.hasTarget = NeedsTarget(kind);
    r.createdFrame = frame;
    r.createdFixedStep = fixedStep;
    r.live = true;
    order.push_back(index);
    return index;
}

// Runs at the first Goto, after the delay, so the tween starts from wherever its target is by
// then, not where it was at creation.
void TweenStore::Startup(TweenRecord& r) {
    r.started = true;
    Object* o = r.target.Get();
    float distance = 0.0f;
    switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump:
        r.fromV = o->Position();
        // Straight-line distance: a speed-based jump does not count its hop height.
        distance = glm::length(r.toV - r.fromV);
        break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
        r.fromV = o->LocalPosition();
        distance = glm::length(r.toV - r.fromV);
        break;
    case TweenKind::Rotation:
        r.fromQ = o->Rotation();
        distance = Math::Angle(r.fromQ, r.toQ);
        break;
    case TweenKind::LocalRotation:
        r.fromQ = o->LocalRotation();
        distance = Math::Angle(r.fromQ, r.toQ);
        break;
    case TweenKind::LocalScale:
        r.fromV = o->LocalScale();
        distance = glm::length(r.toV - r.fromV);
        break;
    case TweenKind::PunchScale:
        r.fromV = o->LocalScale();
        distance = glm::length(r.toV);
        break;
    case TweenKind::Float:
        if (!r.fromGiven) {
            r.fromF = r.getter ? r.getter() : 0.0f;
        }
        distance = std::abs(r.toF - r.fromF);
        break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
        break;
    }
    if (r.speedBased) {
        // Until now `duration` held the speed, in units (metres, degrees) per second.
        double speed = r.duration;
        // 6 metres at speed 2 gives 3 seconds. A speed of 0 gives length 0, so the tween finishes
        // in the Goto that started it.
        r.duration = speed > 0 ? distance / speed : 0.0;
        r.speedBased = false;
    }
}

// When `done`, the stored end value is written as it is, so no rounding or easing leaves the
// target slightly off. Before that `e` is not limited to 0..1 for plain moves: from 0 to 10, an
// `e` of 1.1 writes 11.
void TweenStore::Apply(TweenRecord& r, float e, bool done) {
    Object* o = r.target.Get();
    switch (r.kind) {
    case TweenKind::Position:
        o->SetPosition(done ? r.toV : r.fromV + (r.toV - r.fromV) * e);
        break;
    case TweenKind::LocalPosition:
        o->SetLocalPosition(done ? r.toV : r.fromV + (r.toV - r.fromV) * e);
        break;
    case TweenKind::Rotation:
        o->SetRotation(done ? r.toQ : glm::slerp(r.fromQ, r.toQ, e));
        break;
    case TweenKind::LocalRotation:
        o->SetLocalRotation(done ? r.toQ : glm::slerp(r.fromQ, r.toQ, e));
        break;
    case TweenKind::LocalScale:
        o->SetLocalScale(done ? r.toV : r.fromV + (r.toV - r.fromV) * e);
        break;
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
        glm::vec3 p = r.toV;
        if (!done) {
            p = r.fromV + (r.toV - r.fromV) * e;
            // Each hop is a parabola over its share of the eased progress.
            float along = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(r.hops);
            // With 2 hops, e = 0.25 gives along 0.5 and u 0.5, the top of the first hop at full
            // `height`; e = 0.5 gives u 0, a landing. The clamp keeps an `e` beyond 1 from
            // beginning an extra hop.
            float u = along - std::floor(along);
            p.y += r.height * 4.0f * u * (1.0f - u);
        }
        if (r.kind == TweenKind::Jump) {
            o->SetPosition(p);
        } else {
            o->SetLocalPosition(p);
        }
        break;
    }
    case TweenKind::PunchScale: {
        glm::vec3 s = r.fromV;
        if (!done) {
            // A decaying swing about the start scale: `vibrato` swings per second
            // (at least two), the backward ones scaled by `elasticity`.
            int swings = std::max(2, static_cast<int>(static_cast<double>(r.vibrato) * r.duration));
            // Each swing is half a sine wave. Vibrato 10 over 0.5 seconds gives 5 swings: e = 0.1
            // peaks at 0.9 of the punch, and e = 0.3 swings back by 0.7 of it times `elasticity`.
            float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * e);
            if (wave < 0.0f) {
                wave *= r.elasticity;
            }
            s += r.toV * ((1.0f - e) * wave);
        }
        o->SetLocalScale(s);
        break;
    }
    case TweenKind::Float:
        if (r.setter) {
            r.setter(done ? r.toF : r.fromF + (r.toF - r.fromF) * e);
        }
        break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
        break;
    }
}

void TweenStore::Advance(std::uint32_t index, double seconds) {
    TweenRecord& r = records[index];
    r.clock += seconds;
    // The update that crosses the delay passes on what is left over: delay 0.5 and clock 0.52
    // start the tween 0.02 seconds in.
    double local = r.clock - r.delay;
    if (local >= 0.0) {
        Goto(index, local);
    }
}

void TweenStore::Goto(std::uint32_t index, double local) {
    TweenRecord& r = records[index]; // a deque element: stays put while callbacks add tweens
    if (!r.live) {
        return;
    }
    if (TargetGone(r)) {
        KillSilently(index);
        return;
    }
    if (!r.started) {
        Startup(r);
    }
    r.position = local;
    // A zero-length tween is done at local 0, so the division below is not reached for it.
    bool done = local + kEndTolerance >= r.duration;
    // Until the completion callback, a Kill(true) from any callback this update
    // runs (its own or a child's) is noted and carried out below, not recursed into.
    r.inUpdate = true;
    if (r.kind == TweenKind::Sequence) {
        // Loops by index and copies the item, because a child's callback may append to `items` and
        // move its storage.
        for (std::size_t k = 0; k < r.items.size(); ++k) {
            SequenceItem item = r.items[k];
            if (local < item.at || !Find(item.index, item.serial)) {
                continue;
            }
            // Children are driven from the parent's time, not by Advance; Place has already folded
            // their delay into `at`. A long step still finishes them: at local 3, a child placed
            // at 1 and lasting 1 gets 2 and completes.
            Goto(item.index, local - item.at);
            if (!r.live) {
                return; // a child's callback ended the sequence
            }
        }
    } else {
        float t = done ? 1.0f : static_cast<float>(local / r.duration);
        Apply(r, done ? 1.0f : Evaluate(r.ease, t, r.overshoot), done);
    }
    if (r.onUpdate) {
        r.onUpdate();
        if (!r.live) {
            return;
        }
    }
    r.inUpdate = false;
    if (r.finishRequested && !done) {
        // Completed from inside its own update: finish here rather than recurse.
        done = true;
        if (r.kind == TweenKind::Sequence) {
            for (std::size_t k = 0; k < r.items.size(); ++k) {
                SequenceItem item = r.items[k];
                if (Find(item.index, item.serial)) {
                    // `duration` covers the end of every placed child, so this time takes each
                    // remaining one to its end, including those that had not started.
                    Goto(item.index, std::max(r.duration, local) - item.at);
                }
                if (!r.live) {
                    return;
                }
            }
        } else {
            Apply(r, 1.0f, true);
        }
    }
    if (done) {
        r.live = false; // reads as over inside its own completion callback
        ++endings;
        if (r.onComplete) {
            r.onComplete();
        }
    }
}

void TweenStore::Kill(std::uint32_t index, bool complete) {
    TweenRecord& r = records[index];
    if (!r.live) {
        return;
    }
    if (!complete) {
        KillSilently(index);
        return;
    }
    if (TargetGone(r)) {
        KillSilently(index);
        return;
    }
    if (r.inUpdate) {
        r.finishRequested = true;
        return;
    }
    // Must come before `duration` is read below: until Startup, a speed-based tween holds its
    // speed there, not its length in seconds.
    if (!r.started) {
        Startup(r);
    }
    Goto(index, std::max(r.duration, r.position));
}

// Ends a tween and everything nested in it without running callbacks. The slots are left alone, so
// a Goto still working on one can see `live` is false and return.
void TweenStore::KillSilently(std::uint32_t index) {
    TweenRecord& r = records[index];
    if (!r.live) {
        return;
    }
    r.live = false;
    ++endings;
    for (std::size_t k = 0; k < r.items.size(); ++k) {
        SequenceItem item = r.items[k];
        if (Find(item.index, item.serial)) {
            KillSilently(item.index);
        }
    }
}

bool TweenStore::Place(std::uint32_t seq, std::uint32_t child, double at) {
    TweenRecord& s = records[seq];
    TweenRecord& c = records[child];
    // A child can have one parent only, and must not have begun counting time, its delay included.
    if (seq == child || c.parent != kNoParent || c.started || c.clock > 0.0) {
        return false;
    }
    for (std::uint32_t p = s.parent; p != kNoParent; p = records[p].parent) {
        if (p == child) {
            return false; // would put a sequence inside itself
        }
    }
    if (c.speedBased) {
        return false; // its length is not known until it starts
    }
    // A child with delay 0.5 and length 1 placed at 2 starts at 2.5 and stretches the sequence to
    // at least 3.5. Its own delay is then zeroed so it is not counted twice, while `lastStart`
    // stays 2.
    double start = at + c.delay;
    c.delay = 0;
    c.parent = seq;
    s.items.push_back(SequenceItem{child, c.serial, start});
    s.lastStart = at;
    s.duration = std::max(s.duration, start + c.duration);
    return true;
}

void TweenStore::Compact() {
    // Equal counts mean nothing has ended since the last compaction, so the scan is skipped.
    if (iterating || compactedAt == endings) {
        return;
    }
    scratch.clear();
    std::size_t kept = 0;
    for (std::uint32_t index : order) {
        if (records[index].live) {
            // Live entries slide forward in place, which keeps `order` in creation order.
            order[kept++] = index;
        } else {
            scratch.push_back(index);
        }
    }
    order.resize(kept);
    compactedAt = endings; // endings the destructors below cause wait for the next pass
    for (std::uint32_t index : scratch) {
        TweenRecord& r = records[index];
        // Moved out first: their destructors may touch the store.
        auto a = std::move(r.onUpdate);
        auto b = std::move(r.onComplete);
        auto c = std::move(r.getter);
        auto d = std::move(r.setter);
        r.onUpdate = nullptr;
        r.onComplete = nullptr;
        r.getter = nullptr;
        r.setter = nullptr;
        r.target.Reset();
        // The moved-out callbacks are destroyed after this push, at the end of the loop body, so a
        // destructor that adds a tween can already take this cleared slot.
        freeSlots.push_back(index);
    }
}

} // namespace Engine::detail
