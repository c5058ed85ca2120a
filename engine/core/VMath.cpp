/*
 * Free functions for vectors, rotations and easing, with no state of their own. Angles go in and
 * come out in degrees and are turned into radians only around the GLM calls. Several helpers build
 * on others: EulerAngles and PingPong wrap through Repeat, RotateTowards measures with the
 * quaternion Angle, and the interpolators limit t through Clamp01. Euler and EulerAngles share one
 * rotation order, so a change to either must be made in both.
 */
#include "engine/core/VMath.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Math {

glm::vec3 Normalize(glm::vec3 v) {
    float len = glm::length(v);
    return len > kEpsilonNormal ? v / len : glm::vec3(0.0f);
}

glm::vec2 Normalize(glm::vec2 v) {
    float len = glm::length(v);
    return len > kEpsilonNormal ? v / len : glm::vec2(0.0f);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    glm::vec3 f = Normalize(forward);
    // An exact comparison works here because Normalize returns a true zero vector for input that
    // is too short.
    if (f == glm::vec3(0.0f)) {
        return glm::quat(1, 0, 0, 0);
    }
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward, or is zero itself, and
    // normalizing it would divide by zero.
    if (glm::length(r) <= kEpsilonNormal) {
        // Looking straight up or down: pick any right vector perpendicular to forward.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        // Still zero only when forward lies along z, where x is perpendicular to it.
        if (glm::length(r) <= kEpsilonNormal) {
            r = glm::vec3(1, 0, 0);
        }
    }
    r = glm::normalize(r);
    // With r = up x f and u = f x r the three axes form a right-handed basis, which quat_cast
    // needs; swapping either product would give a mirror matrix that no quaternion can express.
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: x = right, y = up, z = forward
    return glm::normalize(glm::quat_cast(m));
}

glm::quat Euler(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerAngles(glm::quat q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes column first, so m[2][1] is the y part of the rotated forward axis, which equals
    // -sin(x) in this order.
    float sx = -m[2][1];
    // Rounding can leave the sine just past 1, where asin returns NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees the y and z turns share one axis and cannot be told apart, so z is
        // set to 0 and y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings negative results into the positive range: -90 becomes 270.
        deg[i] = Repeat(deg[i], 360.0f);
    }
    return deg;
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalize(axis));
}

float Angle(glm::vec3 a, glm::vec3 b) {
    // Dividing by both lengths means the inputs need not be unit vectors.
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) {
        return 0.0f;
    }
    float c = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

float Angle(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; for unit
    // quaternions it is the cosine of half the angle, hence the doubling below.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Differences under roughly 0.16 degrees count as 0, which also makes RotateTowards finish on
    // its target.
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
    // Also works for a falling range: a = 10, b = 0, v = 2.5 gives 0.75. Equal ends would divide
    // by zero, so they give 0.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and the division below would be 0 / 0.
    if (len <= maxDelta || len == 0.0f) {
        return target;
    }
    return current + d / len * maxDelta;
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // Turns the step into a fraction of the whole angle: 30 of 90 degrees gives t = 1/3. The cap
    // at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Critically damped spring, the usual game-programming closed form.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: at x = 1 it gives 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target to match the limited distance: from 0 towards 100 with maxSpeed 10
    // and smoothTime 0.5, it becomes 5. The real target stays in original for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once output has passed the real target from either side; the result then lands on it
    // and velocity becomes zero.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = deltaTime > 0.0f ? (output - original) / deltaTime : 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // Each axis is damped alone, so maxSpeed limits the axes separately and not the length of
        // the vector.
        out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return out;
}

float Distance(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b);
}

float Repeat(float t, float length) {
    // floor, unlike truncation, wraps negative t upwards; the clamp absorbs rounding at the ends.
    // length must be above zero.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the doubled period back down: t = 7 with length 5 gives 3.
    return length - std::abs(t - length);
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, with a tiny floor so that two zeros
    // still pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1754944e-38f * 8.0f);
}

} // namespace Engine::Math
