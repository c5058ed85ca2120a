#include "engine/platform/sdl/detail/FrameThrottle.hpp"

namespace Engine::detail {

FrameThrottle::~FrameThrottle() {
    Release();
}

void FrameThrottle::Release() {
    if (previous != nullptr) {
        glDeleteSync(previous);
        previous = nullptr;
    }
}

void FrameThrottle::FrameSubmitted() {
    GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous != nullptr) {
        // A second is far beyond any frame: a driver that never signals must not hang the game.
        constexpr GLuint64 kTimeoutNs = 1000000000ull;
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kTimeoutNs);
        glDeleteSync(previous);
    }
    previous = current;
}

} // namespace Engine::detail
