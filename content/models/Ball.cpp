#include "content/models/Ball.hpp"

#include "content/models/Palette.hpp"
#include "content/models/Parts.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/BlobShadow.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/RigidBatch.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Content {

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

float BallSpin::RollDegrees(glm::vec3 velocity, float seconds, float perMetre, glm::vec3& axisOut) {
    // Forward over the top: the axis lies across the flight, level with the sand.
    const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), velocity);
    const float length = glm::length(across);
    if (!(length > 0.2f) || !std::isfinite(length) || !(seconds > 0.0f)) {
        axisOut = glm::vec3(1.0f, 0.0f, 0.0f);
        return 0.0f;
    }
    axisOut = across / length;
    return std::min(glm::length(velocity) * seconds * perMetre, 90.0f);
}

void BallSpin::Update() {
    // The spin is only seen; a headless match has no picture to turn.
    if (!GetRuntime().GetScreen().drawn) {
        return;
    }
    Engine::Object* mesh = Owner().FindChild("Mesh");
    if (!mesh) {
        return;
    }
    const float dt = GetRuntime().GetTime().DeltaTime();
    if (const auto* body = Owner().GetComponent<Engine::Rigidbody>()) {
        if (body->IsKinematic() || glm::length(body->AngularVelocity()) > 0.5f) {
            return; // held, or already spun by the physics
        }
        glm::vec3 world;
        const float degrees = RollDegrees(body->Velocity(), dt, DegreesPerMetre, world);
        if (degrees > 0.0f) {
            // The mesh turns in its parent's frame: bring the world axis into it.
            const glm::vec3 local = glm::inverse(Owner().Rotation()) * world;
            mesh->SetLocalRotation(Engine::Math::AngleAxis(degrees, local) * mesh->LocalRotation());
        }
        return;
    }
    const float step = DegreesPerSecond * dt;
    mesh->SetLocalRotation(Engine::Math::AngleAxis(step, Axis) * mesh->LocalRotation());
}

Engine::ObjectTemplate MakeBallTemplate() {
    return Engine::ObjectTemplate{
        "Ball", [](Engine::Object& root) {
            Engine::Mesh ball = Engine::MeshBuilder::Sphere(kBallRadius, 32, 22);
            for (std::size_t i = 0; i < ball.positions.size(); ++i) {
                ball.colours[i] = PanelColour(ball.normals[i]);
            }
            auto material = Engine::Material::Lit(glm::vec4(1.0f));
            material->emission = 0.12f; // the ball must pop off the sand
            // Drawn a fifth larger than it plays, so the far ball reads on a phone.
            AddPart(root, "Mesh", std::move(ball), {}, {}, material).SetLocalScale(glm::vec3(kBallDrawScale));
            // Dark and still there at a high ball's apex, so the landing spot reads.
            Engine::BlobShadow& shadow = root.AddComponent<Engine::BlobShadow>(0.24f, 0.62f);
            shadow.fadeHeight = 14.0f;
            shadow.minScale = 0.6f;
            root.AddComponent<BallSpin>();
            // Some 20 px across at 1080 wide from 15 m: there it draws a coarser copy, its panels kept.
            root.AddComponent<Engine::RigidBatch>().lowDetailDistance = 12.0f;
        }};
}

} // namespace Vond::Content
