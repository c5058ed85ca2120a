#pragma once
// An endless flat ground through the object's position, facing the object's up
// axis: the sand. Bodies below it are pushed up through it.

#include "engine/physics/Collider.hpp"

namespace Engine {

class PlaneCollider : public Collider {
public:
    detail::WorldShape WorldShape() const override;

protected:
    ShapeInputs Inputs() const override { return {}; }
};

} // namespace Engine
