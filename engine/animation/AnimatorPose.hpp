#pragma once
// What the renderer needs to pose a model this frame. The views point into the
// animator's controller and stay valid until its controller is replaced.

#include <string_view>

namespace Engine {

struct AnimatorPose {
    std::string_view state;     // the current state's name
    std::string_view clip;      // the clip of a plain state, or the blend's "from" clip
    std::string_view blendClip; // the blend's "to" clip; empty for a plain state
    float normalizedTime = 0;   // 0..1 through the state; both clips of a blend share it
    float blendWeight = 0;      // weight of blendClip, 0..1; clip has 1 − blendWeight
};

} // namespace Engine
