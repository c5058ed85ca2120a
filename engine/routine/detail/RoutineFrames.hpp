#pragma once
// Where routine (coroutine) frames live: freed frames are kept on per-size
// free lists and handed to the next routine of that size, so starting the
// same short routines over and over in a warm match never reaches the heap.

#include <cstddef>

namespace Engine::detail {

class RoutineFrames {
public:
    static void* Take(std::size_t bytes);
    static void Give(void* frame, std::size_t bytes) noexcept;
};

} // namespace Engine::detail
