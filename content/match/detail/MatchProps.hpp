#pragma once
// The ball (rigid body, collider, controller and its flat shadow), the
// reaction circle (ring, trigger volume, the two reaction markers) and the
// debug marker of the match scene.

namespace Engine {
class Object;
class Scene;
} // namespace Engine
namespace Vond::Dunewave {
class BallController;
class ReactionCircle;
} // namespace Vond::Dunewave

namespace Vond::Content {

Vond::Dunewave::BallController& BuildBall(Engine::Scene& scene);
// The markers go under `match`; the circle itself is a top-level object, hidden until the first hit.
Vond::Dunewave::ReactionCircle& BuildReactionCircle(Engine::Scene& scene, Engine::Object& match);
Engine::Object& BuildTestBall(Engine::Object& match);

} // namespace Vond::Content
