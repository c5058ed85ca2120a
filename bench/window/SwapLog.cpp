// Preloaded (LD_PRELOAD) into a program the window bench measures but cannot ask for a frame log:
// an older build of the game, or a peer. Each time SDL_GL_SwapWindow returns it appends the
// wall-clock time in microseconds since the epoch to the file DUNEWAVE_SWAP_LOG names, the same
// clock and unit as the game's own --frame-log, so those frames are counted and timed like ours.
// A program that never swaps leaves the file empty, and the bench says so.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapWindow = void (*)(void*);

SwapWindow RealSwap() {
    void* found = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (found == nullptr) {
        std::fputs("swap log: the program has no SDL_GL_SwapWindow to wrap\n", stderr);
        std::abort();
    }
    return reinterpret_cast<SwapWindow>(found);
}

std::FILE* OpenLog() {
    const char* path = std::getenv("DUNEWAVE_SWAP_LOG");
    std::FILE* file = path != nullptr ? std::fopen(path, "a") : nullptr;
    if (file == nullptr) {
        std::fprintf(stderr, "swap log: cannot write to DUNEWAVE_SWAP_LOG (%s)\n", path ? path : "not set");
        std::abort();
    }
    return file;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
    static const SwapWindow real = RealSwap();
    static std::FILE* const log = OpenLog();
    real(window);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Flushed per frame: the bench stops the program with a signal, and a buffered tail would be lost.
    std::fprintf(log, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000);
    std::fflush(log);
}
