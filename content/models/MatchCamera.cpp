/*
 * Sets up the view of the match: one camera object placed and aimed from the MatchView constants,
 * with a gradient sky and distance fog behind it. The horizon colour serves as both the sky's
 * lower colour and the camera's background.
 */
#include "content/models/MatchCamera.hpp"

#include "content/models/Palette.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/render/CameraBackground.hpp"

namespace Vond::Content {

Engine::MaterialPtr MakeDaySky() {
    return Engine::Material::Gradient(Palette::kSkyTop, Palette::kSkyHorizon);
}

Engine::Object& AddMatchCamera(Engine::Scene& scene, Engine::MaterialPtr sky) {
    Engine::Object& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition(MatchView::kPosition);
    // Aiming comes after placing, because the direction depends on where the camera stands.
    cam.LookAt(MatchView::kLookAt);
    Engine::Camera& camera = cam.AddComponent<Engine::Camera>();
    camera.fieldOfView = MatchView::kFieldOfView;
    camera.nearClip = 0.3f;
    // Reaches past the sea's far corners: 636.5 m ahead and 600 m aside is about 875 m.
    camera.farClip = 900.0f;
    camera.backgroundColor = Palette::kSkyHorizon;
    Engine::CameraBackground& background =
        cam.AddComponent<Engine::CameraBackground>(sky ? sky : MakeDaySky());
    // The court's far corners are about 23.5 m away, so play stays clear of the fog.
    background.fogStart = 30.0f;
    background.fogEnd = 420.0f;
    background.fogMax = 0.8f;
    return cam;
}

} // namespace Vond::Content
