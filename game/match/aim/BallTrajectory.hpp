#pragma once
// The serve arc shown while the player drags the serve aim: a curve from above
// the player's athlete over a raised middle to the aim point, drawn as a line
// and as a row of dots that pop in one after another and then pulse in a
// running wave; the end marker grows on the sand at the aim. A visual guide
// (a quadratic Bezier), not the ball's solved flight. Dots and marker wait and
// animate in real time: the aim keeps its life in a slowed or paused game.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class LineRenderer;
}
namespace Vond::Managers::Events {
class EventArgs;
class Vector3Args;
} // namespace Vond::Managers::Events

namespace Vond::Dunewave {

class BallTrajectory : public Engine::Behaviour {
public:
    static constexpr float kServiceStartHeight = 2.75f; // m above the athlete
    static constexpr float kServiceMiddleHeight = 6.0f; // m above the sand
    static constexpr float kLowStartHeight = 1.25f;
    static constexpr float kLowMiddleHeight = 4.0f;
    static constexpr float kDotInterval = 0.015f;    // s between dots popping or closing
    static constexpr float kPulseInterval = 0.05f;   // s between pulses along the dots
    static constexpr float kMarkerTime = 0.5f;       // s for the end marker to grow or shrink
    static constexpr float kFarDotShare = 0.75f;     // the last dot's screen size, of the first's
    static constexpr float kMarkerPulse = 1.2f;      // the end marker's size at the top of a beat
    static constexpr float kMarkerPulseTime = 0.15f; // s each way of a beat

    Engine::Ref<Engine::LineRenderer> TrajectoryLine;
    Engine::Ref<Engine::Object> Point1;
    Engine::Ref<Engine::Object> Point2;
    Engine::Ref<Engine::Object> Point3; // the visible end marker
    // Curve steps, also the number of dots. Below 1 (or not a number) counts as 1.
    float VertexCount = 12.0f;
    // The first dot, and what its copies are built from (under the dot's parent).
    Engine::Ref<Engine::Object> Dot;
    Engine::ObjectTemplate DotTemplate;

    std::vector<Engine::Ref<Engine::Object>> Dots;
    glm::vec3 Point3Scale{1.0f};
    bool TrajectoryDrawing = false;
    bool Service = true;
    glm::vec3 StartPosition{0.0f};
    glm::vec3 MiddlePosition{0.0f};
    glm::vec3 EndPosition{0.0f};

    void Start() override { Initialize(); }
    void Initialize();

    void TrajectoryOpen(const Vond::Managers::Events::EventArgs* args);
    void UseMiddle(const Vond::Managers::Events::EventArgs* args) {
        (void)args;
        Service = true;
    }
    void NotService(const Vond::Managers::Events::EventArgs* args) {
        (void)args;
        Service = false;
    }
    void TrajectoryUpdate(const Vond::Managers::Events::Vector3Args* args);
    void TrajectoryClose(const Vond::Managers::Events::EventArgs* args);
    void SetVisibility(bool value);

    // The arc's points from the control points: s = 0, 1/n, ... while s <= 1,
    // accumulated in 32-bit floats (13 points for n = 12, the last just short of 1).
    static std::vector<glm::vec3> CurvePoints(glm::vec3 start, glm::vec3 middle, glm::vec3 end,
                                              float vertexCount);
    // The same into `points`, reusing its room.
    static void CurvePoints(glm::vec3 start, glm::vec3 middle, glm::vec3 end, float vertexCount,
                            std::vector<glm::vec3>& points);
    float Steps() const;

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    // Swapped with the line's points on each update, so a held aim allocates nothing.
    std::vector<glm::vec3> curveScratch;
    Engine::Routine DotRoutine(bool value);
    Engine::Routine TrajectoryPuch(int starter);
    void MarkerTo(glm::vec3 scale);
    void PulseMarker();

    Engine::RoutineHandle pulseRoutine;
};

} // namespace Vond::Dunewave
