#include "content/preview/Ball.hpp"

#include "content/preview/Palette.hpp"
#include "content/preview/Parts.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/render/BlobShadow.hpp"
#include "engine/render/MeshBuilder.hpp"

#include <cmath>

namespace Dunewave::Content {

namespace {

// The classic panel layout: each of the six cube-face regions of the sphere
// carries three stripes; the middle stripe is blue on x faces, yellow on y
// faces and white elsewhere, with the stripe direction turning face to face.
glm::vec4 PanelColour(glm::vec3 n) {
    const glm::vec3 a = glm::abs(n);
    int axis = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
    const float across = n[(axis + 1) % 3] / std::max(a[axis], 1e-4f); // -1..1 across the face
    const bool middle = std::abs(across) < 0.36f;
    const bool seam = std::abs(std::abs(across) - 0.36f) < 0.04f;
    if (seam) {
        return Palette::kBallWhite * glm::vec4(0.78f, 0.78f, 0.78f, 1.0f);
    }
    if (!middle) {
        return Palette::kBallWhite;
    }
    return axis == 0 ? Palette::kBallBlue : (axis == 1 ? Palette::kBallYellow : Palette::kBallBlue);
}

} // namespace

void BallSpin::Update() {
    if (Engine::Object* mesh = Owner().FindChild("Mesh")) {
        const float step = degreesPerSecond * GetRuntime().GetTime().DeltaTime();
        mesh->SetLocalRotation(Engine::Math::AngleAxis(step, axis) * mesh->LocalRotation());
    }
}

Engine::ObjectTemplate MakeBallTemplate() {
    return Engine::ObjectTemplate{"Ball", [](Engine::Object& root) {
                                      Engine::Mesh ball = Engine::MeshBuilder::Sphere(kBallRadius, 40, 28);
                                      for (std::size_t i = 0; i < ball.positions.size(); ++i) {
                                          ball.colours[i] = PanelColour(ball.normals[i]);
                                      }
                                      auto material = Engine::Material::Lit(glm::vec4(1.0f));
                                      material->emission = 0.12f; // the ball must pop off the sand
                                      AddPart(root, "Mesh", std::move(ball), {}, {}, material);
                                      Engine::BlobShadow& shadow =
                                          root.AddComponent<Engine::BlobShadow>(0.2f, 0.5f);
                                      shadow.fadeHeight = 8.0f;
                                      shadow.minScale = 0.55f;
                                      root.AddComponent<BallSpin>();
                                  }};
}

} // namespace Dunewave::Content
