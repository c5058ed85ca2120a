#pragma once
// Advances every enabled Animator once per frame, after the tweens, by the
// frame's scaled time (so a paused game or slow motion holds or slows them).

#include "engine/core/System.hpp"

#include <vector>

namespace Engine {

class Animator;
class Runtime;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Runtime& runtime);
    SystemOrder Order() const override { return SystemOrder::Animation; }
    void OnFrame() override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    std::size_t AnimatorCount() const { return animators.size(); }

private:
    Runtime& runtime;
    std::vector<Animator*> animators;
};

} // namespace Engine
