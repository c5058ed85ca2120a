/*
 * Implements the handle that callers hold on a tween: its index and serial are looked up in the
 * shared store on each call, and a failed lookup makes the call do nothing. Setters write straight
 * into the record and return the handle, so calls chain. Append, Join and Insert meet in Place,
 * which checks both handles and works out a start time before the store takes the child. A refused
 * child is reported as a log warning and the chain goes on.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/detail/TweenStore.hpp"

#include <cmath>
#include <utility>

namespace Engine {
namespace {
double NonNegative(float seconds) {
    return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
}
} // namespace

bool Tween::IsActive() const {
    auto s = store.lock();
    return s && s->Alive(index, serial);
}

float Tween::Elapsed() const {
    auto s = store.lock();
    detail::TweenRecord* r = s ? s->Find(index, serial) : nullptr;
    return r ? static_cast<float>(r->position) : 0.0f;
}

float Tween::Duration() const {
    auto s = store.lock();
    detail::TweenRecord* r = s ? s->Find(index, serial) : nullptr;
    // While the record is speed-based its duration field holds a speed, so 0 is returned rather
    // than a number in the wrong unit.
    return r && !r->speedBased ? static_cast<float>(r->duration) : 0.0f;
}

// The caller supplies the shared pointer so that the store stays alive for as long as the returned
// record is used. Null means that the store is gone or that it has no record for this index and
// serial.
detail::TweenRecord* Tween::Lock(std::shared_ptr<detail::TweenStore>& locked) const {
    locked = store.lock();
    return locked ? locked->Find(index, serial) : nullptr;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->ease = ease;
    r->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->delay = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    // Place refuses speed-based children, and the parent test stops a child from becoming
    // speed-based after it was placed.
    if (!r->started && r->parent == detail::kNoParent) {
        r->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->update = update;
    return *this;
}

Tween& Tween::OnUpdate(Callback<void()> callback) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<void()> callback) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::LinkTo(Object& object) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    r->target.Reset(&object);
    r->hasTarget = true;
    return *this;
}

namespace {
void Refuse(const char* what) {
    Log::Warning(std::string("Tween not added to the sequence: ") + what);
}
} // namespace

Tween& Tween::Append(Tween child) {
    return Place(child, Slot::AtEnd, 0.0f);
}

Tween& Tween::Join(Tween child) {
    return Place(child, Slot::WithLast, 0.0f);
}

Tween& Tween::Insert(float atSeconds, Tween child) {
    return Place(child, Slot::At, atSeconds);
}

Tween& Tween::Place(Tween child, Slot slot, float atSeconds) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    if (r->kind != detail::TweenKind::Sequence) {
        Refuse("not a sequence");
        return *this;
    }
    // The child must live in the very same store, because only indices are passed on below and an
    // index from another runtime would name an unrelated record.
    if (child.store.lock() != locked || !locked->Find(child.index, child.serial)) {
        Refuse("the tween is over or belongs to another runtime");
        return *this;
    }
    // For a sequence 2 s long whose last item began at 1.5 s, Append starts the child at 2, Join
    // at 1.5 and Insert(0.5f, child) at 0.5.
    const float start = slot == Slot::AtEnd      ? r->duration
                        : slot == Slot::WithLast ? r->lastStart
                                                 : NonNegative(atSeconds);
    if (!locked->Place(index, child.index, start)) {
        Refuse("it has started, is in a sequence, or is speed-based");
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    if (r->kind == detail::TweenKind::Sequence) {
        // An interval is only extra length: no child is made and lastStart stays, so a following
        // Join still aligns with the item before the gap.
        r->duration += NonNegative(seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(Callback<void()> callback) {
    std::shared_ptr<detail::TweenStore> locked;
    detail::TweenRecord* r = Lock(locked);
    if (!r) {
        return *this;
    }
    if (r->kind != detail::TweenKind::Sequence) {
        Refuse("not a sequence");
        return *this;
    }
    double at = r->duration;
    // The callback child borrows the sequence's creation ticks, so it counts as being as old as
    // the sequence even when appended later.
    std::uint64_t frame = r->createdFrame;
    std::uint64_t fixedStep = r->createdFixedStep;
    std::uint32_t child =
        locked->Add(detail::TweenKind::Callback, frame, fixedStep); // may move nothing: deque
    locked->records[child].onComplete = std::move(callback);
    locked->Place(index, child, at);
    return *this;
}

void Tween::Kill(bool complete) {
    auto s = store.lock();
    // The serial is checked first because the store's Kill takes only an index, which may by now
    // belong to another tween.
    if (s && s->Find(index, serial)) {
        s->Kill(index, complete);
    }
}

} // namespace Engine
