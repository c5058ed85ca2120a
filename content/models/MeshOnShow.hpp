#pragma once
// Makes its object's mesh the first time the object is shown. An athlete carries every outfit
// model it may wear, each hidden until dressing picks it: made up front, the four athletes' few
// hundred unworn models held some 15 MB of vertices nobody drew and slowed the scene's build.

#include "engine/core/Behaviour.hpp"
#include "engine/render/Mesh.hpp"

#include <functional>

namespace Vond::Content {

class MeshOnShow : public Engine::Behaviour {
public:
    using Recipe = std::function<Engine::Mesh()>;
    explicit MeshOnShow(Recipe recipe) : recipe(std::move(recipe)) {}

    void OnEnable() override;
    bool Made() const { return !recipe; }

private:
    Recipe recipe; // emptied once made
};

} // namespace Vond::Content
