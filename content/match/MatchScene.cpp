/*
 * Assembles the playable match in one pass: court, camera and sky, ground, athletes, ball,
 * managers, canvas and camera rig. Objects are made first and then handed by reference to the
 * managers that use them, so a step can rely only on what earlier steps created. The registry on
 * the "Match" object gathers the managers in one place. Shipped data is loaded early, because the
 * athletes take the animator, but its absence is acted on only near the end: the scene is still
 * built, while the data holder and the reaction manager stay out of the registry.
 */
#include "content/match/MatchScene.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/skins/ColorController.hpp"
#include "game/customisation/skins/EnvironmentController.hpp"

#include "content/match/MatchCanvas.hpp"
#include "content/match/MatchLayout.hpp"
#include "content/match/detail/MatchAthletes.hpp"
#include "content/match/detail/MatchCameraRig.hpp"
#include "content/match/detail/MatchProps.hpp"
#include "content/models/Ball.hpp"
#include "content/models/Court.hpp"
#include "content/models/MatchCamera.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/MatchDataLoader.hpp"
#include "game/match/aim/DunksIndicatorController.hpp"
#include "game/match/aim/ServeIndicatorController.hpp"
#include "game/match/ball/BallController.hpp"
#include "game/match/ball/ShotCalculator.hpp"
#include "game/match/camera/CameraMaster.hpp"
#include "game/match/camera/MatchCameraController.hpp"
#include "game/match/camera/ShakeController.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/rally/GameStartController.hpp"
#include "game/match/rally/MatchStreamManager.hpp"
#include "game/match/rally/ServeManager.hpp"
#include "game/match/rally/StartScreenControl.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/AreaController.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/EnemyManager.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerGroupBallContactController.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

namespace Vond::Content {

using namespace Vond::Dunewave;
using Engine::Object;

namespace {

// The hub's start control shows this level's start screen and is pressed by it.
// A level built without the hub (a bare match in a test) keeps the screen hidden.
void WireStartScreen(StartScreenControl& control) {
    // Found, not made: Instance() would create a hub where there is none.
    auto* hub = Engine::Runtime::Current().FindFirst<Vond::Managers::MainManager>();
    // A missing hub and a hub with no start control both end up as null here, so the one check
    // below covers both.
    GameStartController* start = hub ? hub->gameStartController.Get() : nullptr;
    if (!start) {
        return;
    }
    // The owner is the full-screen "StartScreen" object, which BuildMatchCanvas leaves inactive;
    // from here on the hub's start control holds it.
    start->Tutorial.Reset(&control.Owner());
    // The listener keeps a Ref and looks it up on each press instead of holding a raw pointer, so
    // a press that finds no controller does nothing.
    control.OnPress.AddListener([ref = Engine::Ref<GameStartController>(start)] {
        if (GameStartController* s = ref.Get()) {
            s->StartClick();
        }
    });
}

// Gives a manager its own named child object, and returns the component so that it can be wired
// further.
template <typename T> T& Manager(Object& parent, const char* name) {
    return parent.CreateChild(name).AddComponent<T>();
}

// Makes one child per point, named by index, such as "LeftFront_0" to "LeftFront_2". The group
// itself is not moved here, so the court coordinates are passed on unchanged.
Object& PointGroup(Object& parent, const char* name, const MatchLayout::Points& points) {
    Object& group = parent.CreateChild(name);
    for (std::size_t i = 0; i < points.size(); ++i) {
        group.CreateChild(std::string(name) + "_" + std::to_string(i)).SetPosition(points[i]);
    }
    return group;
}

// Builds the same group as PointGroup but returns its children as a list in the order of `points`,
// for ServeManager, which takes the spots themselves and not their parent.
std::vector<Engine::Ref<Object>> Spots(Object& parent, const char* name, const MatchLayout::Points& points) {
    Object& group = PointGroup(parent, name, points);
    std::vector<Engine::Ref<Object>> spots;
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        spots.emplace_back(&group.Child(i));
    }
    return spots;
}

} // namespace

void BuildMatchScene(Engine::Scene& scene) {
    // Stays in force until the function returns, by the early exit as well, so everything below is
    // created and wired inside this scope.
    Engine::Runtime::BuildScope build(scene.GetRuntime());
    Object& court = BuildCourt(scene);
    // The beach changes with the level counter.
    if (Object* scenery = court.FindChild("Scenery")) {
        auto& environments = scenery->AddComponent<Vond::Customisation::EnvironmentController>();
        for (std::size_t i = 0; i < scenery->ChildCount(); ++i) {
            Object& child = scenery->Child(i);
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test: "Environment2" passes, "OldEnvironment" does not. The list keeps the order of
            // the children.
            if (child.Name().rfind("Environment", 0) == 0) {
                environments.environmentParents.emplace_back(&child);
            }
        }
    }
    Engine::MaterialPtr sky = MakeDaySky();
    Object& mainCamera = AddMatchCamera(scene, sky);
    // The sky drifts through the palette while the match lasts.
    auto& skyCycle = mainCamera.AddComponent<Vond::Customisation::ColorController>();
    // Points into the shared catalogue, so the palette has to stay alive and in place for as long
    // as the controller uses it.
    skyCycle.colorPalette = &Vond::Customisation::Catalogue::Shared().BackgroundPalette;
    // This is the material the camera was given above; a second one from MakeDaySky would leave
    // the controller recolouring a sky that the camera was not given.
    skyCycle.backgroundMat = sky;
    Object& ground = scene.CreateObject("Ground");
    ground.AddComponent<Engine::PlaneCollider>().SetMaterial({0.45f, 0.6f}); // sand: a soft, short bounce
    // The aim indicators cast with kGroundLayerMask, which is 1 << 8 = 256 and so matches layer 8
    // alone. On another layer the sand would be missed and aiming would find no point.
    ground.SetLayer(kGroundLayer);

    std::string error;
    // Success is judged by the two optionals, not by the error text, which both loads share.
    std::optional<MatchDataSet> data = MatchDataLoader::LoadShipped(&error);
    std::optional<Engine::AnimatorControllerData> animator =
        MatchDataLoader::LoadAthleteAnimator(MatchDataLoader::DefaultFolder(), &error);

    Object& match = scene.CreateObject("Match");
    auto& registry = match.AddComponent<MatchClassesReferences>();
    auto& matchData = Manager<MatchDataClassesReferences>(match, "MatchData");
    Object& solverObject = match.CreateChild("ShotCalculator");
    auto& solver = solverObject.AddComponent<Vond::Managers::ShotCalculator>();
    // The solver and the equation helper it refers to share one object, so neither can outlive the
    // other.
    solver.quadraticEquation.Reset(&solverObject.AddComponent<Vond::Managers::QuadraticEquation>());

    BallController& ball = BuildBall(scene);
    // Without an animator the athletes are still built, from null. Otherwise the pointer leads
    // into a local optional and is valid only until this function returns.
    MatchAthletes athletes = BuildAthletes(scene, animator ? &*animator : nullptr);
    ReactionCircle& circle = BuildReactionCircle(scene, match);

    auto& reactions = Manager<BallReactionManager>(match, "BallReactionManager");
    reactions.ReactionCircle.Reset(&circle);
    reactions.ballController.Reset(&ball);
    reactions.TestBall.Reset(&BuildTestBall(match));
    reactions.NetClearHeight = CourtSize::kNetTop + kBallRadius; // a ball just clears the band

    auto& enemies = Manager<EnemyManager>(match, "EnemyManager");
    enemies.EnemyCharacter1.Reset(athletes.Enemy1);
    enemies.EnemyCharacter2.Reset(athletes.Enemy2);
    // Waiting spots are passed as a parent object, so the manager reaches the points as its
    // children.
    enemies.EnemyCharacter1WaitPositionParent.Reset(
        &PointGroup(match, "Enemy1WaitPositions", MatchLayout::kEnemy1Wait));
    enemies.EnemyCharacter2WaitPositionParent.Reset(
        &PointGroup(match, "Enemy2WaitPositions", MatchLayout::kEnemy2Wait));

    Object& areaObject = match.CreateChild("AreaController");
    auto& areas = areaObject.AddComponent<AreaController>();
    // Each group must lie within its band, as the points' depth is what ties them to an area. The
    // LeftMid points, for example, have z of -2.6, -2.4 and -3.3, all between -3.75 and -2, and a
    // negative x for left.
    areas.LeftFrontParent.Reset(&PointGroup(areaObject, "LeftFront", MatchLayout::kLeftFront));
    areas.LeftMidParent.Reset(&PointGroup(areaObject, "LeftMid", MatchLayout::kLeftMid));
    areas.LeftBackParent.Reset(&PointGroup(areaObject, "LeftBack", MatchLayout::kLeftBack));
    areas.RightFrontParent.Reset(&PointGroup(areaObject, "RightFront", MatchLayout::kRightFront));
    areas.RightMidParent.Reset(&PointGroup(areaObject, "RightMid", MatchLayout::kRightMid));
    areas.RightBackParent.Reset(&PointGroup(areaObject, "RightBack", MatchLayout::kRightBack));

    auto& players = Manager<PlayerCharacterManager>(match, "PlayerCharacterManager");
    players.PlayerCharacter.Reset(athletes.Player);
    players.PlayerPartnerController.Reset(athletes.Partner);
    players.AreaController.Reset(&areas);
    // This controller is not entered in the registry below; the player manager holds the reference
    // to it.
    players.PlayerGroupBallContactController.Reset(
        &Manager<PlayerGroupBallContactController>(match, "PlayerGroupBallContactController"));

    auto& serves = Manager<ServeManager>(match, "ServeManager");
    serves.PlayerServePoints = Spots(match, "PlayerServePoints", MatchLayout::kPlayerServe);
    serves.EnemyServePoints = Spots(match, "EnemyServePoints", MatchLayout::kEnemyServe);

    auto& stream = Manager<MatchStreamManager>(match, "MatchStreamManager");
    auto& dunks = Manager<DunkManager>(match, "DunkManager");
    // BuildMatchCanvas fills every pointer in the struct it returns, which is why they are
    // dereferenced below without a check. A control that became optional there would need one
    // here.
    MatchCanvas canvas = BuildMatchCanvas(scene);
    WireStartScreen(*canvas.StartScreen);
    auto& dunkIndicator = *canvas.DunkIndicator;
    auto& cameraController = Manager<MatchCameraController>(match, "MatchCameraController");
    auto& cameraMaster = Manager<CameraMaster>(match, "CameraMaster");
    auto& shake = Manager<ShakeController>(match, "ShakeController");
    auto& serveIndicator = *canvas.ServeIndicator;
    // Has to come after the three camera managers are created, since it receives them together
    // with the main camera.
    BuildCameraRig(scene, mainCamera, cameraController, cameraMaster, shake);
    BuildBallTrajectory(scene);

    // These entries do not depend on the loaded data, so they are filled before the check and are
    // present even when loading fails.
    registry.BallController.Reset(&ball);
    registry.EnemyManager.Reset(&enemies);
    registry.PlayerCharacterManager.Reset(&players);
    registry.ServeManager.Reset(&serves);
    registry.MatchStreamManager.Reset(&stream);
    registry.DunkManager.Reset(&dunks);
    registry.DunksIndicatorController.Reset(&dunkIndicator);
    registry.MatchCameraController.Reset(&cameraController);
    registry.CameraMaster.Reset(&cameraMaster);
    registry.ShakeController.Reset(&shake);
    registry.ServeIndicatorController.Reset(&serveIndicator);

    // Either failure is enough to stop: with the match data loaded but no animator, none of that
    // data is handed out.
    if (!data || !animator) {
        // Already logged by the loader. Without its data the match cannot be
        // played: leave the first set-up step unwired so RegisterAllClass says so.
        return;
    }
    // Only a complete load gets this far, so these two entries being set also tells that the data
    // was there. Keep them below the check.
    registry.MatchDataClassesReferences.Reset(&matchData);
    registry.BallReactionManager.Reset(&reactions);
    // The loaded set is a local that ends with this function, so whatever the match needs from it
    // must be handed over here.
    matchData.BallShotHeightData = data->BallShotHeight;
    matchData.CourtTargetData = data->CourtTarget;
    matchData.CharacterMoveData = data->CharacterMove;
    matchData.MatchCameraData = data->MatchCamera;
    matchData.PlayerMoveData = data->PlayerMove;
    matchData.PlayerGroupData = data->PlayerGroup;
    matchData.EnemyDifficultyTiers = data->EnemyTiers;
    // The reaction manager was wired to the circle and the ball earlier; its settings for two
    // kinds of dunk and three pass heights arrive only now.
    reactions.EpicDunkReactionInfo = data->Reactions.EpicDunk;
    reactions.NormalDunkReactionInfo = data->Reactions.NormalDunk;
    reactions.HighHeightPassReactionInfo = data->Reactions.HighPass;
    reactions.MidHeightPassReactionInfo = data->Reactions.MidPass;
    reactions.LowHeightPassReactionInfo = data->Reactions.LowPass;
    serves.ServeInfos = data->Serves;
}

} // namespace Vond::Content
