/*
 * Holds the registered animators and moves each on by the same frame time, read once.
 */
#include "engine/animation/AnimationSystem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/PointerList.hpp"
#include "engine/core/Runtime.hpp"

namespace Engine {

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime(runtime) {}

void AnimationSystem::OnFrame() {
    float seconds = runtime.GetTime().DeltaTime();
    // Indexing rather than iterators keeps the loop valid if the list grows while an animator
    // advances.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        animators[i]->Advance(seconds);
    }
}

void AnimationSystem::Register(Animator& animator) {
    PointerList::AddOnce(animators, animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    PointerList::Remove(animators, animator);
}

} // namespace Engine
