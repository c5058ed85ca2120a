/*
 * Assembles the four athletes and returns pointers to their role components, which stay owned by
 * the scene's objects. One template does the shared work in a fixed sequence: figure, outfit,
 * pose, role component, optional animator, mover, body, capsule and ball hand. BuildAthletes
 * supplies what differs: the component class, look, name, role, start place, heading and dressing
 * function.
 */
#include "content/match/detail/MatchAthletes.hpp"

#include "content/match/MatchLayout.hpp"
#include "content/models/Athlete.hpp"
#include "content/models/Dressing.hpp"
#include "content/models/MatchLooks.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/VMath.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

namespace Vond::Content {

using namespace Vond::Dunewave;

namespace {

// T is the role's component class and cannot be deduced from the arguments, so each call names it;
// returning T& lets MatchAthletes keep the concrete type. The dressing function runs after build
// because it works on the object that build has filled.
template <typename T>
T& Athlete(Engine::Scene& scene, const AthleteLook& look, const char* name, CharacterType type, glm::vec3 at,
           float yawDegrees, const Engine::AnimatorControllerData* controller,
           void (*dress)(Engine::Object&, const AthleteLook&)) {
    const Engine::ObjectTemplate figure = MakeDressableAthleteTemplate(look, name);
    Engine::Object& root = scene.CreateObject(figure.name);
    figure.build(root);
    dress(root, look);
    root.SetPosition(at);
    root.SetRotation(Engine::Math::Euler(0.0f, yawDegrees, 0.0f));
    PoseReady(root);
    T& character = root.AddComponent<T>();
    character.CharacterType = type;
    // Without a controller the athlete is complete apart from the Animator, so code that looks one
    // up must allow for its absence.
    if (controller) {
        root.AddComponent<Engine::Animator>(*controller);
    }
    root.AddComponent<CharacterGoTargetPosition>();
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    // Athletes run on the sand and never fall: capsules get no contact response
    // from the ground, so a steered (dynamic) athlete under gravity would sink.
    body.SetUseGravity(false);
    // Centred at 0.95, half of its 1.9 height, so the capsule stands on the root's origin instead
    // of reaching below the sand.
    root.AddComponent<Engine::CapsuleCollider>(0.35f, 1.9f, glm::vec3(0.0f, 0.95f, 0.0f));
    Engine::Object& hand = root.CreateChild("BallHand");
    hand.SetLocalPosition(MatchLayout::kHandOffset);
    hand.ReserveChildren(1); // the ball
    character.ServeBallParent.Reset(&hand);
    return character;
}

} // namespace

MatchAthletes BuildAthletes(Engine::Scene& scene, const Engine::AnimatorControllerData* controller) {
    MatchAthletes out;
    out.Player = &Athlete<CharacterJoystickMoveController>(scene, PlayerLook(), "PlayerCharacter",
                                                           CharacterType::Player, MatchLayout::kPlayerStart,
                                                           0.0f, controller, DressAsPlayer);
    out.Player->Owner().SetTag("Player");
    out.Partner =
        &Athlete<PlayerPartnerController>(scene, PartnerLook(), "PlayerPartner", CharacterType::PlayerPartner,
                                          MatchLayout::kPartnerStart, 0.0f, controller, DressAsPartner);
    // The enemies start turned by 180 degrees, opposite to the player's pair at 0, so the teams
    // face each other across the net.
    out.Enemy1 =
        &Athlete<EnemyCharacterController>(scene, EnemyLook(1), "Enemy1", CharacterType::Enemy1,
                                           MatchLayout::kEnemy1Start, 180.0f, controller, DressAtRandom);
    out.Enemy2 =
        &Athlete<EnemyCharacterController>(scene, EnemyLook(2), "Enemy2", CharacterType::Enemy2,
                                           MatchLayout::kEnemy2Start, 180.0f, controller, DressAtRandom);
    return out;
}

} // namespace Vond::Content
