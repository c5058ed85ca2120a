#include "game/frame/utility/SimpleRotator.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"

namespace Vond::Utility {

void SimpleRotator::Update() {
    Engine::Object& o = Owner();
    // Right-multiplied: the turn is about the object's own axes, not the parent's.
    o.SetLocalRotation(o.LocalRotation() *
                       Engine::Math::Euler(RotationSpeed * GetRuntime().GetTime().DeltaTime()));
}

} // namespace Vond::Utility
