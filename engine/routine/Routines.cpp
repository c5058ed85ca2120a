/*
 * Runs coroutines on behalf of behaviours and resumes each one when its wait is over. Start puts
 * the coroutine in a slot of the shared store and runs its first part through Resume. After that
 * the frame and physics hooks both call Run, which walks the store's start order, asks Ready about
 * each slot and passes the due ones to Resume. While a slot's running flag is set, a stop is only
 * recorded, and the frame is destroyed once control is back here.
 */
#include "engine/routine/Routines.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/detail/RoutineStore.hpp"

namespace Engine {
namespace {
// See Timers: sums of frame times land a hair below round figures.
constexpr double kDueTolerance = 1e-6; // seconds
} // namespace

Routines::Routines(Runtime& r) : runtime(r), store(std::make_shared<detail::RoutineStore>()) {}

Routines::~Routines() = default;

RoutineHandle Routines::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    // The frame was released to this function, so it has to be destroyed here or it would leak.
    if (owner.IsDestroyed() || owner.Owner().IsDestroyed()) {
        h.destroy();
        return {};
    }
    detail::RoutineState& state = h.promise().own;
    state.runtime = &runtime;
    // The root starts out as its own innermost routine.
    state.leaf = h;
    std::uint32_t index = store->Add();
    detail::RoutineSlot& slot = store->slots[index];
    slot.root = h;
    slot.state = &state;
    slot.owner.Reset(&owner);
    slot.ownerObject = &owner.Owner();
    // OwnerGone compares this number with the owner's current one, so a change of generation ends
    // the routine even if the owner is enabled again by the next pass.
    slot.ownerGeneration = owner.EnableGeneration();
    std::uint32_t serial = slot.serial;
    // The routine may run to its end in here. Resume then destroys the frame and clears live, so
    // Alive fails for the index and serial returned below.
    Resume(index);
    return RoutineHandle(store, index, serial);
}

void Routines::Resume(std::uint32_t index) {
    detail::RoutineSlot& slot = store->slots[index]; // deque: stays put while the routine runs
    detail::RoutineState& state = *slot.state;
    // With the flag set, Stop only records the request. Destroying the frame while its own code is
    // executing would be undefined behaviour.
    slot.running = true;
    // Clears the wait that has just ended. Ready answers false for None, so a routine that
    // suspends without setting a new wait is not picked up by Run.
    state.wait = detail::RoutineWaitKind::None;
    state.leaf.resume();
    slot.running = false;
    // The owner is checked again because the routine may have disabled or destroyed it during this
    // part.
    if (state.finished || state.failed || slot.stopRequested || detail::RoutineStore::OwnerGone(slot)) {
        store->Destroy(index);
    }
}

bool Routines::Ready(const detail::RoutineState& state, bool fixedStep) {
    const Time& time = runtime.GetTime();
    if (fixedStep) {
        // A routine that suspended at step count 10 is ready once the count reaches 11, not within
        // the same step.
        return state.wait == detail::RoutineWaitKind::FixedStep && time.FixedStepCount() > state.tick;
    }
    // Holds for every frame wait, even one of zero seconds: suspended in frame 7, a routine
    // resumes in frame 8 at the earliest.
    if (time.FrameCount() <= state.tick) {
        return false;
    }
    switch (state.wait) {
    case detail::RoutineWaitKind::GameSeconds:
        // With until at 2.0 and the clock at 1.9999999, adding the tolerance gives 2.0000009, so
        // the wait ends now and not a frame late.
        return time.GameTimeD() + kDueTolerance >= state.until;
    case detail::RoutineWaitKind::RealSeconds:
        return time.UnscaledTimeD() + kDueTolerance >= state.until;
    case detail::RoutineWaitKind::NextFrame:
        return true;
    case detail::RoutineWaitKind::Until:
        return state.test(state.testObject);
    // FixedStep waits land here in the frame pass and stay for the physics pass.
    default:
        return false;
    }
}

void Routines::Run(bool fixedStep) {
    detail::RoutineStore& s = *store;
    s.Compact();
    // Turns Compact into a no-op, so positions in order stay put and no slot that dies during the
    // pass is reused before its end.
    s.iterating = true;
    std::size_t n = s.order.size(); // routines started during the pass already ran their first part
    for (std::size_t i = 0; i < n; ++i) {
        // Read by position, since a routine started during the pass appends to order and may
        // reallocate it.
        std::uint32_t index = s.order[i];
        detail::RoutineSlot& slot = s.slots[index];
        // A routine resumed earlier in this pass may have stopped this one.
        if (!slot.live) {
            continue;
        }
        if (detail::RoutineStore::OwnerGone(slot)) {
            s.Destroy(index);
            continue;
        }
        // The condition of WaitUntil is game code living in the frame: guard the
        // frame against being stopped from inside it.
        slot.running = true;
        bool ready = Ready(*slot.state, fixedStep);
        slot.running = false;
        // Carries out a stop that the condition asked for. It comes before ready, so a stopped
        // routine does not run one more part.
        if (slot.stopRequested || detail::RoutineStore::OwnerGone(slot)) {
            s.Destroy(index);
        } else if (ready) {
            Resume(index);
        }
    }
    s.iterating = false;
    s.Compact();
}

void Routines::OnFixedStep() {
    Run(true);
}
void Routines::OnFrame() {
    Run(false);
}

void Routines::StopAll(const Behaviour& owner) {
    detail::RoutineStore& s = *store;
    // The size is read again on each turn because Stop can run destructors of frame locals, and
    // those may start routines that grow slots.
    for (std::uint32_t i = 0; i < s.slots.size(); ++i) {
        if (s.slots[i].live && s.slots[i].owner.Get() == &owner) {
            s.Stop(i);
        }
    }
}

// Matches on the object, so routines of all its behaviours are stopped. One that is running now is
// only marked, and Resume or Run destroys it afterwards.
void Routines::OnObjectDestroyed(Object& object) {
    detail::RoutineStore& s = *store;
    for (std::uint32_t i = 0; i < s.slots.size(); ++i) {
        if (s.slots[i].live && s.slots[i].ownerObject == &object) {
            s.Stop(i);
        }
    }
}

std::size_t Routines::RunningCount() const {
    std::size_t n = 0;
    for (std::uint32_t i = 0; i < store->slots.size(); ++i) {
        // Alive leaves out routines with a pending stop or a lost owner, even though their frames
        // may still exist.
        n += store->Alive(i, store->slots[i].serial) ? 1 : 0;
    }
    return n;
}

std::size_t Routines::RunningCount(const Behaviour& owner) const {
    std::size_t n = 0;
    for (std::uint32_t i = 0; i < store->slots.size(); ++i) {
        n += store->Alive(i, store->slots[i].serial) && store->slots[i].owner.Get() == &owner ? 1 : 0;
    }
    return n;
}

} // namespace Engine
