#pragma once
// One tween, sequence or sequence callback as the store keeps it.

#include "engine/core/Callback.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenUpdate.hpp"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Engine::detail {

enum class TweenKind : std::uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
    Jump,
    LocalJump,
    PunchScale,
    Float,
    Sequence,
    Callback, // a sequence's AppendCallback: zero length, fires onComplete
};

inline constexpr std::uint32_t kNoParent = 0xffffffffu;

struct SequenceItem {
    std::uint32_t index;
    std::uint32_t serial;
    double at; // seconds from the start of the sequence
};

struct TweenRecord {
    Callback<void()> onUpdate;
    Callback<void()> onComplete;
    Callback<float()> getter;
    Callback<void(float)> setter;
    std::vector<SequenceItem> items;
    Ref<Object> target;
    glm::vec3 fromV{0.0f};
    glm::vec3 toV{0.0f}; // end point; for a punch, the punch
    glm::quat fromQ{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat toQ{1.0f, 0.0f, 0.0f, 0.0f};
    float fromF = 0.0f;
    float toF = 0.0f;
    float height = 0.0f; // metres per hop
    int hops = 1;
    int vibrato = 10;
    float elasticity = 1.0f;
    float overshoot = kDefaultOvershoot;
    double duration = 0;  // seconds; while speedBased and not started, a speed in units per second
    double delay = 0;     // seconds
    double clock = 0;     // seconds advanced so far, delay included
    double position = 0;  // seconds past the delay at the last update
    double lastStart = 0; // sequences: where the last appended item starts, for Join
    std::uint64_t createdFrame = 0;
    std::uint64_t createdFixedStep = 0;
    std::uint32_t serial = 0;
    std::uint32_t parent = kNoParent;
    TweenKind kind = TweenKind::Float;
    Ease ease = kDefaultEase;
    TweenUpdate update = TweenUpdate::Frame;
    bool live = false;
    bool started = false;
    bool speedBased = false;
    bool hasTarget = false;
    bool fromGiven = false;
    bool inUpdate = false;        // its OnUpdate callback is running
    bool finishRequested = false; // Kill(true) came from inside that callback
};

} // namespace Engine::detail
