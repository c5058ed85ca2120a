#include "engine/animation/AnimationSystem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>

namespace Engine {

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime(runtime) {}

void AnimationSystem::OnFrame() {
    float seconds = runtime.GetTime().DeltaTime();
    for (std::size_t i = 0; i < animators.size(); ++i) {
        animators[i]->Advance(seconds);
    }
}

void AnimationSystem::Register(Animator& animator) {
    if (std::find(animators.begin(), animators.end(), &animator) == animators.end()) {
        animators.push_back(&animator);
    }
}

void AnimationSystem::Unregister(Animator& animator) {
    animators.erase(std::remove(animators.begin(), animators.end(), &animator), animators.end());
}

} // namespace Engine
