#pragma once
// Counts the frames of play in which the player could not see the ball: its
// centre outside the main camera's picture, or the line from the camera to it
// blocked by an athlete's collider or by the net. Whoever steps the frames
// calls AfterFrame once after each one; the counter only reads the match
// (registry, ball, athletes, camera) and changes nothing.
//
// "Play" is a shot in flight: from the hit that launched the ball until its
// flight time runs out (BallController::shotToBall), while the match is not
// over. Serve walk-ups, tosses and the ball lying in the sand between rallies
// are not counted.

#include "engine/core/Ref.hpp"

#include <glm/vec3.hpp>

namespace Engine {
class Runtime;
}
namespace Vond::Dunewave {
class MatchClassesReferences;
}

namespace Vond::DevTools {

// What the main camera shows of a point.
enum class BallSight {
    Seen,
    OutsideView,   // behind the camera or off the picture's edges
    BehindAthlete, // an athlete's collider stands between the camera and the ball
    BehindNet,     // the net does, posts to posts
    // The ball's centre is inside an athlete's collider: it is at that athlete's
    // hands, being played. The collider is a column round the whole body and
    // cannot tell hands in front of the body from the back, so this is not
    // counted as unseen; it is counted apart.
    AtAthlete,
};

struct CameraViewCounts {
    long Frames = 0; // frames of play
    long OutsideView = 0;
    long BehindAthlete = 0;
    long BehindNet = 0;
    long AtAthlete = 0; // not part of Unseen()

    long Unseen() const { return OutsideView + BehindAthlete + BehindNet; }
    // Unseen frames per frame of play, 0..1 (0 before any play).
    double UnseenShare() const {
        return Frames ? static_cast<double>(Unseen()) / static_cast<double>(Frames) : 0.0;
    }
};

class CameraViewCounter {
public:
    // The net hangs in the plane z = 0 of the court frame; metres. The court's
    // builder knows its size, the game's rules never need it.
    struct Net {
        float HalfWidth = 0.0f; // from the centre line to a post
        float Bottom = 0.0f;    // lower edge of the mesh
        float Top = 0.0f;       // top of the upper band
    };

    CameraViewCounter(Engine::Runtime& runtime, Net net);

    // Looks at the frame just run; counts it when a shot is in flight.
    void AfterFrame();
    const CameraViewCounts& Counts() const { return counts; }

    // How the main camera sees `point` now. Colliders that hold `point` are not
    // in front of it (the ball's own, an athlete playing it).
    BallSight Look(glm::vec3 point) const;

private:
    Engine::Runtime& runtime;
    Net net;
    CameraViewCounts counts;
};

} // namespace Vond::DevTools
