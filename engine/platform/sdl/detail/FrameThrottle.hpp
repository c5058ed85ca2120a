#pragma once
// Keeps the GL driver at most one frame behind the game. Software GL (Mesa's
// llvmpipe behind SDL's off-screen driver) queues every frame's commands and
// returns from the swap at once, so without a limit the queue, and the memory
// it holds, grows by a whole frame each frame and frame times read as nothing.
// A fence after each swap is waited on one frame later: the CPU may build
// frame N + 1 while frame N rasterises, never more.

#include <epoxy/gl.h>

namespace Engine::detail {

class FrameThrottle {
public:
    FrameThrottle() = default;
    ~FrameThrottle();
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;

    // After the swap: fences this frame and waits for the previous one.
    void FrameSubmitted();
    // Drops the fences; call while the context is still current.
    void Release();

private:
    GLsync previous = nullptr;
};

} // namespace Engine::detail
