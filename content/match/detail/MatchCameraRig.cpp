#include "content/match/detail/MatchCameraRig.hpp"

#include "content/models/Parts.hpp"
#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/ImpulseSource.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/VMath.hpp"
#include "engine/graphics/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RigidBatch.hpp"
#include "game/match/aim/BallTrajectory.hpp"
#include "game/match/aim/BallTrajectoryDots.hpp"
#include "game/match/camera/CameraMaster.hpp"
#include "game/match/camera/ChangeCamera.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"
#include "game/match/camera/MatchCameraController.hpp"
#include "game/match/camera/ShakeController.hpp"

#include <string>
#include <utility>

namespace Vond::Content {

using Engine::Object;
using namespace Vond::Dunewave;

namespace {

glm::quat Facing(glm::vec3 from, glm::vec3 to) {
    return Engine::Math::LookRotation(to - from);
}

struct Shake {
    EventTypes Event;
    glm::vec3 Velocity; // metres of peak displacement
    float Duration;     // s
    float Frequency;    // swings per second
};

// A dunk hits hardest, a ball in the sand less, a serve strike is a tap.
constexpr Shake kShakes[] = {
    {EventTypes::PlayerDunk, {0.0f, -0.32f, 0.12f}, 0.45f, 11.0f},
    {EventTypes::PlayerPartnerDunk, {0.0f, -0.22f, 0.08f}, 0.4f, 11.0f},
    {EventTypes::ScoreCheck, {0.0f, -0.12f, 0.0f}, 0.3f, 13.0f}, // the ball lands untouched
    {EventTypes::PlayerServicesBallContact, {0.0f, -0.06f, 0.04f}, 0.2f, 15.0f},
};

constexpr float kDotScreenDiameter = 24.0f / 1920.0f; // of the screen's height, at the server's end

} // namespace

void BuildCameraRig(Engine::Scene& scene, Object& mainCamera, MatchCameraController& controller,
                    CameraMaster& master, ShakeController& shake) {
    mainCamera.AddComponent<Engine::CameraBrain>();

    Object& rig = scene.CreateObject("CameraRig");
    Object& matchPlacement = scene.CreateObject("MatchCameraInfo");
    Object& servePlacement = scene.CreateObject("ServicesCameraInfo");
    // Each placement is the rig move that brings mode 0 from its pose on the rig to that view.
    const CameraModeView& classic = kCameraModes[0];
    const glm::quat onRig = Facing(classic.Position, classic.LookAt);
    auto place = [&](Object& placement, glm::vec3 position, glm::vec3 lookAt) {
        const glm::quat turn = Facing(position, lookAt) * glm::inverse(onRig);
        placement.SetLocalRotation(turn);
        placement.SetLocalPosition(position - turn * classic.Position);
    };
    place(matchPlacement, kMatchViewPosition, kMatchViewLookAt);
    place(servePlacement, kServeViewPosition, kServeViewLookAt);
    rig.SetLocalPosition(matchPlacement.LocalPosition());
    rig.SetLocalRotation(matchPlacement.LocalRotation());

    Object& modes = rig.CreateChild("CameraModes");
    auto& switcher = modes.AddComponent<ChangeCameraMode>();
    auto& button = modes.AddComponent<ChangeCamera>();
    for (std::size_t i = 0; i < kCameraModes.size(); ++i) {
        const CameraModeView& view = kCameraModes[i];
        Object& camera = modes.CreateChild("CameraMode" + std::to_string(i));
        camera.SetLocalPosition(view.Position);
        camera.SetLocalRotation(Facing(view.Position, view.LookAt));
        camera.AddComponent<Engine::VirtualCamera>().fieldOfView = view.FieldOfView;
        camera.SetActive(i == 0); // the saved mode is applied before the first frame
        switcher.Cameras.emplace_back(&camera);
        button.CameraModes.emplace_back(view.Label);
    }

    controller.CameraParent.Reset(&rig);
    controller.MatchCameraInfo.Reset(&matchPlacement);
    controller.ServeCameraInfo.Reset(&servePlacement);

    master.Cameras.push_back({"Match Cam", switcher.Cameras[0]->GetComponent<Engine::VirtualCamera>(), false,
                              EventTypes::GameCam1, std::nullopt});
    const EventTypes spare[] = {EventTypes::GameCam1, EventTypes::GameCam2, EventTypes::GameCam3};
    for (int i = 0; i < 3; ++i) {
        master.Cameras.push_back(
            {"Game Cam " + std::to_string(i + 1), nullptr, true, spare[i], std::nullopt});
    }

    Object& impulses = rig.CreateChild("Shakes");
    for (const Shake& s : kShakes) {
        auto& source = impulses.CreateChild(std::string("Shake_") + std::to_string(static_cast<int>(s.Event)))
                           .AddComponent<Engine::ImpulseSource>();
        source.defaultVelocity = s.Velocity;
        source.duration = s.Duration;
        source.frequency = s.Frequency;
        source.randomAngle = 20.0f;
        shake.ShakeDatas.push_back({s.Event, &source});
    }
}

void BuildBallTrajectory(Engine::Scene& scene) {
    Object& root = scene.CreateObject("BallTrajectory");
    auto& line = root.AddComponent<Engine::LineRenderer>();
    line.startWidth = 0.05f;
    line.endWidth = 0.05f;
    line.startColor = Engine::Rgb(0xFFFFFF, 0.7f);
    line.endColor = Engine::Rgb(0xFFFFFF, 0.35f);
    line.SetEnabled(false);

    auto& trajectory = root.AddComponent<BallTrajectory>();
    trajectory.TrajectoryLine.Reset(&line);
    trajectory.Point1.Reset(&root.CreateChild("Point1"));
    trajectory.Point2.Reset(&root.CreateChild("Point2"));
    // The end marker: a ring on the sand wide enough to read from behind the server.
    Object& marker = root.CreateChild("Point3");
    AddPart(marker, "Ring",
            Engine::MeshBuilder::Ring(0.42f, 0.62f, 48, Engine::Rgb(0xFFFFFF), Engine::Rgb(0xFFFFFF, 0.5f)),
            {0.0f, 0.035f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    AddPart(
        marker, "Edge",
        Engine::MeshBuilder::Ring(0.62f, 0.7f, 48, Engine::Rgb(0x16204A, 0.45f), Engine::Rgb(0x16204A, 0.0f)),
        {0.0f, 0.034f, 0.0f}, {}, Engine::Material::Transparent(glm::vec4(1.0f)));
    trajectory.Point3.Reset(&marker);

    // A white ball of radius 1 with a soft navy rim behind it, under a "Body"
    // the dot scales so it is 24 px across at 1080 × 1920 wherever it is (the
    // arc tapers the later dots to 18 px, see BallTrajectory).
    auto core =
        std::make_shared<Engine::Mesh>(Engine::MeshBuilder::Sphere(1.0f, 14, 10, Engine::Rgb(0xFFFFFF)));
    // The rim is turned inside out: only its far half draws, a halo behind
    // the white core rather than a tint over it.
    Engine::Mesh halo = Engine::MeshBuilder::Sphere(1.35f, 14, 10, Engine::Rgb(0x16204A, 0.55f));
    for (std::size_t i = 0; i + 2 < halo.indices.size(); i += 3) {
        std::swap(halo.indices[i + 1], halo.indices[i + 2]);
    }
    auto rim = std::make_shared<Engine::Mesh>(std::move(halo));
    auto coreMaterial = Engine::Material::Unlit(glm::vec4(1.0f));
    auto rimMaterial = Engine::Material::Transparent(glm::vec4(1.0f));
    trajectory.DotTemplate = {"Dot", [core, rim, coreMaterial, rimMaterial](Object& dot) {
                                  Object& body = dot.CreateChild("Body");
                                  body.AddComponent<Engine::MeshRenderer>(core, coreMaterial);
                                  body.CreateChild("Rim").AddComponent<Engine::MeshRenderer>(rim,
                                                                                             rimMaterial);
                                  dot.AddComponent<BallTrajectoryDots>().ScreenDiameter = kDotScreenDiameter;
                              }};
    Object& dots = root.CreateChild("Dots");
    dots.AddComponent<Engine::RigidBatch>(); // a dozen copies of two meshes: two draws
    Object& first = dots.CreateChild("Dot");
    trajectory.DotTemplate.build(first);
    trajectory.Dot.Reset(&first);
}

} // namespace Vond::Content
