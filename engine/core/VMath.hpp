#pragma once
// Vector maths in the court frame: metres, y up, z forward, left = -x.
// Rotations are quaternions; Euler angles are degrees applied z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Math {

inline constexpr float kEpsilonNormal = 0.00001f;
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};

// Unit vector, or zero when the length is at or below 0.00001.
glm::vec3 Normalize(glm::vec3 v);
glm::vec2 Normalize(glm::vec2 v);
// Rotation whose forward (+z) points along `forward`, keeping `up` as near as it can.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = Up);
glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
glm::vec3 EulerAngles(glm::quat q); // degrees, each in [0, 360)
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// Angle in degrees between two directions, 0..180.
float Angle(glm::vec3 a, glm::vec3 b);
float Angle(glm::quat a, glm::quat b);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
glm::quat Slerp(glm::quat a, glm::quat b, float t);
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = 1e30f);
float Distance(glm::vec3 a, glm::vec3 b);
float Repeat(float t, float length);
float PingPong(float t, float length);
bool Approximately(float a, float b);

} // namespace Engine::Math
