#pragma once
// Storage and stepping shared by Tweens and its Tween handles. Records sit in a
// deque (stable while callbacks add tweens), are advanced in creation order, and
// are freed only between passes: a tween's callbacks may kill or complete it and
// any other tween, and start new ones, while it runs.

#include "engine/tween/detail/TweenRecord.hpp"

#include <cstdint>
#include <deque>
#include <vector>

namespace Engine::detail {

struct TweenStore {
    std::deque<TweenRecord> records;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> scratch;
    bool iterating = false;
    // Records ended so far, and how many had ended at the last compaction.
    std::uint64_t endings = 0;
    std::uint64_t compactedAt = 0;

    static bool TargetGone(const TweenRecord& r) {
        if (!r.hasTarget) {
            return false;
        }
        const Object* o = r.target.Get();
        return !o || o->IsDestroyed();
    }
    TweenRecord* Find(std::uint32_t index, std::uint32_t serial) {
        if (index >= records.size() || records[index].serial != serial || !records[index].live) {
            return nullptr;
        }
        return &records[index];
    }
    bool Alive(std::uint32_t index, std::uint32_t serial) {
        TweenRecord* r = Find(index, serial);
        return r && !TargetGone(*r);
    }

    std::uint32_t Add(TweenKind kind, std::uint64_t frame, std::uint64_t fixedStep);
    // Makes `count` free records and the lists' room for them up front, so
    // starting tweens in play does not grow the store until that many run.
    void Prepare(std::uint32_t count);
    // Advances a top-level tween by `seconds` on its clock.
    void Advance(std::uint32_t index, double seconds);
    // Moves a tween to `local` seconds past its delay and runs what that crosses.
    void Goto(std::uint32_t index, double local);
    void Kill(std::uint32_t index, bool complete);
    void KillSilently(std::uint32_t index);
    // Places `child` in sequence `seq` at `at` seconds; false when it cannot go there.
    bool Place(std::uint32_t seq, std::uint32_t child, double at);
    void Compact();

private:
    void Startup(TweenRecord& r);
    static void Apply(TweenRecord& r, float eased, bool done);
};

} // namespace Engine::detail
