/*
 * Builds three separate props of the match scene: the ball, the reaction circle and a small test
 * marker. The ball and the circle each get their visible parts and collider first and then their
 * controller, whose references are filled in before it is handed back to the caller. The circle's
 * target markers and the test marker hang under the match object, so they neither move with the
 * circle nor disappear when it is switched off.
 */
#include "content/match/detail/MatchProps.hpp"

#include "content/match/MatchLayout.hpp"
#include "content/models/Ball.hpp"
#include "content/models/Parts.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/BlobShadow.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/reactions/ReactionCircle.hpp"

namespace Vond::Content {

using namespace Vond::Dunewave;

Vond::Dunewave::BallController& BuildBall(Engine::Scene& scene) {
    const Engine::ObjectTemplate look = MakeBallTemplate();
    Engine::Object& root = scene.CreateObject(look.name);
    look.build(root);
    root.SetPosition(MatchLayout::kBallStart);
    // The controller keeps its own shadow, sized by height the way the match wants it.
    if (auto* blob = root.GetComponent<Engine::BlobShadow>()) {
        blob->enabled = false;
    }
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetMass(0.27f);       // kg, a beach volleyball
    body.SetAngularDrag(0.2f); // 1/s, so the spin dies down after landing
    body.SetKinematic(true);   // resting until the first serve takes it
    root.AddComponent<Engine::SphereCollider>(kBallRadius).SetMaterial({0.55f, 0.4f});

    Engine::Object& shadow = root.CreateChild("BallShadow");
    // The disc fades from 0.55 alpha at its centre to 0 at the rim, which leaves the shadow
    // without a hard edge.
    AddPart(shadow, "Disc",
            Engine::MeshBuilder::Disc(0.5f, 28, glm::vec4(0.05f, 0.04f, 0.03f, 0.55f),
                                      glm::vec4(0.05f, 0.04f, 0.03f, 0.0f)),
            {}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));

    auto& ball = root.AddComponent<BallController>();
    // Depends on MakeBallTemplate naming the visible part "Mesh"; a new name there has to be
    // repeated here.
    ball.BallMeshParent.Reset(root.FindChild("Mesh"));
    ball.BallShadow.Reset(&shadow);
    return ball;
}

Vond::Dunewave::ReactionCircle& BuildReactionCircle(Engine::Scene& scene, Engine::Object& match) {
    Engine::Object& root = scene.CreateObject("ReactionCircle");
    // An upright volume: the steered athlete counts as arrived once its capsule touches it.
    root.AddComponent<Engine::CapsuleCollider>(MatchLayout::kCircleTriggerRadius, 2.0f,
                                               glm::vec3(0.0f, 1.0f, 0.0f))
        .SetTrigger(true);
    Engine::Object& ring = root.CreateChild("Circle");
    AddPart(ring, "Ring",
            Engine::MeshBuilder::Ring(0.52f, 0.72f, 48, Engine::Rgb(0xFFFFFF), Engine::Rgb(0xFF9F1C, 0.9f)),
            {0.0f, 0.03f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    // The glow's outer radius equals the ring's inner radius, 0.52, so the two meet without
    // overlapping. At height 0.025 it lies above the sand and just under the ring at 0.03.
    AddPart(ring, "Glow",
            Engine::MeshBuilder::Disc(0.52f, 40, Engine::Rgb(0xFFE066, 0.0f), Engine::Rgb(0xFFE066, 0.35f)),
            {0.0f, 0.025f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    ring.SetActive(false);

    auto& circle = root.AddComponent<ReactionCircle>();
    circle.CircleParent.Reset(&ring);
    circle.CharacterTargetPositionParent.Reset(&match.CreateChild("CharacterTargetPositionParent"));
    circle.CharacterTargetPosition.Reset(&match.CreateChild("CharacterTargetPosition"));
    // The ring and this root both start inactive, so both have to be switched on before the ring
    // shows. While the root is off, its trigger volume is off with it.
    root.SetActive(false);
    return circle;
}

Engine::Object& BuildTestBall(Engine::Object& match) {
    Engine::Object& marker = match.CreateChild("TestBall");
    AddPart(marker, "Mesh", Engine::MeshBuilder::Sphere(0.08f, 12, 8, Engine::Rgb(0xFF2E63)), {}, {},
            Engine::Material::Unlit(glm::vec4(1.0f)));
    return marker;
}

} // namespace Vond::Content
