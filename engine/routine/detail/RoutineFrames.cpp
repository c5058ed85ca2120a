#include "engine/routine/detail/RoutineFrames.hpp"

#include <new>

namespace Engine::detail {
namespace {

constexpr std::size_t kGrain = 64;   // bytes per size class step
constexpr std::size_t kClasses = 64; // frames up to 4 KiB are kept; larger ones go straight back
constexpr std::size_t kKeepPerClass = 64;

struct FreeFrame {
    FreeFrame* next;
};

struct FreeLists {
    FreeFrame* heads[kClasses] = {};
    std::size_t counts[kClasses] = {};
};

// One set per thread, so no locking: routines run on the game thread.
thread_local FreeLists lists;

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}

} // namespace

void* RoutineFrames::Take(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) {
        return ::operator new(bytes);
    }
    if (FreeFrame* f = lists.heads[c]) {
        lists.heads[c] = f->next;
        --lists.counts[c];
        return f;
    }
    return ::operator new((c + 1) * kGrain);
}

void RoutineFrames::Give(void* frame, std::size_t bytes) noexcept {
    if (!frame) {
        return;
    }
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses || lists.counts[c] >= kKeepPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = lists.heads[c];
    lists.heads[c] = f;
    ++lists.counts[c];
}

} // namespace Engine::detail
