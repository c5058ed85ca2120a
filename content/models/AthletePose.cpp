#include "content/models/AthletePose.hpp"

#include <algorithm>
#include <cmath>

namespace Vond::Content {
namespace {

constexpr float kTau = 6.2831853f;

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// 0 before `a`, 1 after `b`, eased between.
float Ease(float a, float b, float t) {
    if (b <= a) {
        return t >= b ? 1.0f : 0.0f;
    }
    const float x = Clamp01((t - a) / (b - a));
    return x * x * (3.0f - 2.0f * x);
}

// Up from 0 to 1 over [a, b] and back down over [c, d].
float Hump(float a, float b, float c, float d, float t) {
    return Ease(a, b, t) * (1.0f - Ease(c, d, t));
}

// A ballistic arc over [takeOff, landing]: 0 at both ends, 1 at the middle.
float Jump(float takeOff, float landing, float t) {
    if (t <= takeOff || t >= landing) {
        return 0.0f;
    }
    const float x = (t - takeOff) / (landing - takeOff);
    return 4.0f * x * (1.0f - x);
}

AthletePose Stand() {
    AthletePose p;
    p.ShoulderL = {0.0f, 0.0f, -6.0f};
    p.ShoulderR = {0.0f, 0.0f, 6.0f};
    p.ElbowL = p.ElbowR = {-12.0f, 0.0f, 0.0f};
    p.HipL = {0.0f, 0.0f, -3.0f};
    p.HipR = {0.0f, 0.0f, 3.0f};
    return p;
}

AthletePose Idle(float t, float seconds) {
    AthletePose p = ReadyPose(0.45f);
    const float wave = std::sin(seconds * 1.6f * kTau);
    p.Breath = wave;
    // A light rock from foot to foot keeps the ready stance alive.
    const float sway = std::sin(t * kTau);
    p.Hips.z = 2.5f * sway;
    p.Torso.z = -2.0f * sway;
    p.Body.y = 0.012f * wave;
    return p;
}

AthletePose MenuIdle(float t, float seconds) {
    AthletePose p = Stand();
    p.Breath = std::sin(seconds * 1.2f * kTau);
    const float sway = std::sin(t * kTau);
    p.Hips.z = 3.0f * sway;
    p.Torso.z = -2.0f * sway;
    p.Head = {-4.0f, 8.0f * std::sin(t * kTau * 0.5f), -2.0f * sway};
    p.ShoulderL.z -= 4.0f;
    p.ShoulderR.z += 4.0f;
    return p;
}

// One stride cycle per clip length: left foot forward at 0, right at 0.5.
AthletePose Run(float t) {
    AthletePose p;
    const float s = std::sin(t * kTau);
    const float c = std::cos(t * kTau);
    p.HipL = {-38.0f * s - 8.0f, 0.0f, -3.0f};
    p.HipR = {38.0f * s - 8.0f, 0.0f, 3.0f};
    // The trailing leg folds up as it swings through.
    p.KneeL = {18.0f + 62.0f * Clamp01(-c * 0.5f + 0.5f * s + 0.2f), 0.0f, 0.0f};
    p.KneeR = {18.0f + 62.0f * Clamp01(c * 0.5f - 0.5f * s + 0.2f), 0.0f, 0.0f};
    p.ShoulderL = {34.0f * s - 6.0f, 0.0f, -10.0f};
    p.ShoulderR = {-34.0f * s - 6.0f, 0.0f, 10.0f};
    p.ElbowL = p.ElbowR = {-78.0f, 0.0f, 0.0f};
    p.Torso = {14.0f, -6.0f * s, 0.0f};
    p.Head = {-10.0f, 5.0f * s, 0.0f};
    p.Hips = {0.0f, 7.0f * s, 0.0f};
    // Springy: two bounces per cycle, highest as the legs pass.
    p.Body.y = 0.07f * std::abs(c);
    return p;
}

AthletePose Turn(float t) {
    AthletePose p =
        ReadyPose(0.45f + 0.3f * (1.0f - Jump(0.0f, 1.0f, t)) * (t < 0.2f || t > 0.8f ? 1.0f : 0.0f));
    p.Body.y += 0.13f * Jump(0.2f, 0.8f, t);
    p.ShoulderL.z -= 18.0f * Jump(0.1f, 0.9f, t);
    p.ShoulderR.z += 18.0f * Jump(0.1f, 0.9f, t);
    return p;
}

AthletePose WaitReact(float t) {
    AthletePose p = ReadyPose(0.78f);
    // Arms out in front, hands close: the platform is ready before the ball arrives.
    p.ShoulderL = {-48.0f, 0.0f, 10.0f};
    p.ShoulderR = {-48.0f, 0.0f, -10.0f};
    p.ElbowL = p.ElbowR = {-8.0f, 0.0f, 0.0f};
    const float shuffle = std::sin(t * kTau * 2.0f);
    p.Body.y += 0.015f * shuffle;
    p.Hips.y = 4.0f * shuffle;
    return p;
}

// Forearm pass: a deep crouch, then the legs drive up through contact with the
// arms locked into a platform. Contact at 0.39.
AthletePose LowPass(float t) {
    const float sink = Ease(0.0f, 0.15f, t);
    const float drive = Ease(0.15f, 0.42f, t);
    const float recover = Ease(0.6f, 0.95f, t);
    AthletePose p = BlendPoses(ReadyPose(0.45f + 0.45f * sink - 0.55f * drive), ReadyPose(0.45f), recover);
    const float platform = Hump(0.05f, 0.3f, 0.55f, 0.9f, t);
    const float swing = Hump(0.2f, 0.42f, 0.5f, 0.85f, t);
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-42.0f - 30.0f * swing, 0.0f, 16.0f), platform);
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-42.0f - 30.0f * swing, 0.0f, -16.0f), platform);
    p.ElbowL = glm::mix(p.ElbowL, glm::vec3(0.0f), platform);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(0.0f), platform);
    p.Head.x -= 10.0f * platform;
    p.Body.z = 0.08f * platform;
    return p;
}

// Overhead set: hands up at the forehead, then the arms and legs extend through
// the ball. Contact at 0.44 (middle) or 0.45 with a small jump (high).
AthletePose Set(float t, float contact, float lift) {
    const float load = Ease(0.0f, 0.25f, t);
    const float extend = Ease(contact - 0.14f, contact + 0.04f, t);
    const float recover = Ease(0.68f, 0.98f, t);
    AthletePose p = ReadyPose(0.45f + 0.3f * load * (1.0f - extend));
    const float up = Hump(0.02f, 0.24f, 0.62f, 0.95f, t);
    const float reach = (1.0f - recover) * extend;
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-150.0f - 25.0f * reach, 0.0f, -14.0f + 8.0f * reach), up);
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-150.0f - 25.0f * reach, 0.0f, 14.0f - 8.0f * reach), up);
    p.ElbowL = glm::mix(p.ElbowL, glm::vec3(-95.0f + 85.0f * reach, 0.0f, 0.0f), up);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-95.0f + 85.0f * reach, 0.0f, 0.0f), up);
    p.Head.x -= 22.0f * up;
    p.Torso.x -= 10.0f * up;
    p.Body.y += lift * Jump(contact - 0.16f, contact + 0.2f, t);
    return p;
}

// Dunk: gather, jump with the hitting arm cocked behind the head and the other
// pointing at the ball, strike at contact, land and recover.
AthletePose Dunk(float t, float contact, float height, float arch) {
    const float takeOff = contact - 0.2f;
    const float landing = contact + 0.26f;
    const float gather = Hump(0.0f, takeOff - 0.02f, takeOff, takeOff + 0.06f, t);
    const float land = Hump(landing - 0.02f, landing + 0.04f, landing + 0.1f, 0.98f, t);
    AthletePose p = ReadyPose(0.35f + 0.6f * std::max(gather, land));
    const float air = Jump(takeOff, landing, t);
    p.Body.y += height * air;
    // Legs tuck a little in the air.
    const float inAir = t > takeOff && t < landing ? 1.0f : 0.0f;
    p.HipL = glm::mix(p.HipL, glm::vec3(-30.0f, 0.0f, -4.0f), inAir * 0.8f);
    p.HipR = glm::mix(p.HipR, glm::vec3(-10.0f, 0.0f, 4.0f), inAir * 0.8f);
    p.KneeL = glm::mix(p.KneeL, glm::vec3(55.0f, 0.0f, 0.0f), inAir * 0.8f);
    p.KneeR = glm::mix(p.KneeR, glm::vec3(35.0f, 0.0f, 0.0f), inAir * 0.8f);
    // Arms swing back on the gather, then up: the right one cocks, the left points.
    const float swingBack = Hump(0.05f, takeOff - 0.02f, takeOff - 0.01f, takeOff + 0.05f, t);
    const float cocked = Hump(takeOff - 0.02f, takeOff + 0.08f, contact - 0.03f, contact, t);
    const float strike = Hump(contact - 0.03f, contact, contact + 0.08f, landing + 0.08f, t);
    p.ShoulderL = p.ShoulderL + glm::vec3(60.0f, 0.0f, 0.0f) * swingBack;
    p.ShoulderR = p.ShoulderR + glm::vec3(60.0f, 0.0f, 0.0f) * swingBack;
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-165.0f, 0.0f, 28.0f), cocked);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-115.0f, 0.0f, 0.0f), cocked);
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-150.0f, 0.0f, -12.0f), cocked);
    p.ElbowL = glm::mix(p.ElbowL, glm::vec3(-15.0f, 0.0f, 0.0f), cocked);
    p.Torso.x -= arch * cocked;
    p.Head.x -= 15.0f * cocked;
    // The strike whips the arm down through the ball and the body folds over it.
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-80.0f, 0.0f, 8.0f), strike);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-10.0f, 0.0f, 0.0f), strike);
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-30.0f, 0.0f, -20.0f), strike);
    p.Torso.x += (12.0f + arch) * strike;
    p.Hips.y = -12.0f * cocked + 8.0f * strike;
    return p;
}

// Serve: the left hand tosses, the right arm cocks and strikes overhead at
// `contact`, then follows through. A jump serve runs in and leaves the sand.
AthletePose Serve(float t, float contact, bool jump) {
    const float runUp = jump ? 1.0f - Ease(0.3f, 0.38f, t) : 0.0f;
    AthletePose p = ReadyPose(0.2f);
    if (runUp > 0.0f) {
        p = BlendPoses(p, Run(std::fmod(t * 3.0f, 1.0f)), runUp);
    }
    const float toss = Hump(jump ? 0.25f : 0.08f, contact - 0.28f, contact - 0.2f, contact + 0.02f, t);
    const float cock = Hump(contact - 0.3f, contact - 0.08f, contact - 0.03f, contact, t);
    const float strike = Hump(contact - 0.03f, contact, contact + 0.05f, contact + 0.3f, t);
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-168.0f, 0.0f, -6.0f), toss);
    p.ElbowL = glm::mix(p.ElbowL, glm::vec3(-6.0f, 0.0f, 0.0f), toss);
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-158.0f, 0.0f, 30.0f), cock);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-118.0f, 0.0f, 0.0f), cock);
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-150.0f, 0.0f, 6.0f),
                           strike * (1.0f - Ease(contact + 0.05f, contact + 0.25f, t)));
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-55.0f, 0.0f, -10.0f),
                           strike * Ease(contact + 0.05f, contact + 0.25f, t));
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-4.0f, 0.0f, 0.0f), strike);
    p.Torso.x += -12.0f * cock + 18.0f * strike;
    p.Torso.y = -14.0f * cock + 10.0f * strike;
    p.Head.x -= 20.0f * std::max(toss, cock);
    if (jump) {
        const float gather = Hump(0.3f, 0.4f, 0.42f, 0.46f, t);
        const float land = Hump(0.82f, 0.86f, 0.9f, 1.0f, t);
        p = BlendPoses(p, ReadyPose(0.85f), std::max(gather, land) * 0.7f);
        p.Body.y += 0.55f * Jump(0.45f, 0.84f, t);
    } else {
        p.Body.y += 0.04f * strike; // up on the toes
    }
    return p;
}

// The stumble after arriving late: a lurch forward onto one leg, arms thrown
// out, a drop, and a shake-off back to ready.
AthletePose Fail(float t) {
    const float lurch = Hump(0.0f, 0.22f, 0.55f, 0.9f, t);
    const float drop = Hump(0.15f, 0.35f, 0.5f, 0.8f, t);
    AthletePose p = BlendPoses(ReadyPose(0.45f), ReadyPose(0.95f), drop);
    p.HipL = glm::mix(p.HipL, glm::vec3(-70.0f, 0.0f, -6.0f), lurch);
    p.KneeL = glm::mix(p.KneeL, glm::vec3(85.0f, 0.0f, 0.0f), lurch);
    p.HipR = glm::mix(p.HipR, glm::vec3(15.0f, 0.0f, 6.0f), lurch);
    p.KneeR = glm::mix(p.KneeR, glm::vec3(40.0f, 0.0f, 0.0f), lurch);
    p.Torso.x += 32.0f * lurch;
    p.Torso.z = 8.0f * std::sin(t * kTau * 2.5f) * lurch;
    p.Head.x += 18.0f * drop;
    p.ShoulderL = glm::mix(p.ShoulderL, glm::vec3(-70.0f, 0.0f, -75.0f), lurch);
    p.ShoulderR = glm::mix(p.ShoulderR, glm::vec3(-40.0f, 0.0f, 80.0f), lurch);
    p.ElbowL = glm::mix(p.ElbowL, glm::vec3(-30.0f, 0.0f, 0.0f), lurch);
    p.ElbowR = glm::mix(p.ElbowR, glm::vec3(-50.0f, 0.0f, 0.0f), lurch);
    p.Body.z = 0.22f * lurch;
    // A head shake on the way back up.
    p.Head.y = 22.0f * std::sin(t * kTau * 3.0f) * Hump(0.55f, 0.65f, 0.8f, 0.95f, t);
    return p;
}

} // namespace

AthletePose ReadyPose(float crouch) {
    crouch = Clamp01(crouch);
    AthletePose p;
    const float hip = 42.0f * crouch;
    const float knee = 78.0f * crouch;
    p.HipL = {-hip, 0.0f, -4.0f};
    p.HipR = {-hip, 0.0f, 4.0f};
    p.KneeL = p.KneeR = {knee, 0.0f, 0.0f};
    p.Torso = {24.0f * crouch, 0.0f, 0.0f};
    p.Head = {-16.0f * crouch, 0.0f, 0.0f};
    p.ShoulderL = {-38.0f * crouch - 6.0f, 0.0f, -10.0f};
    p.ShoulderR = {-38.0f * crouch - 6.0f, 0.0f, 10.0f};
    p.ElbowL = p.ElbowR = {-40.0f * crouch, 0.0f, 0.0f};
    return p;
}

AthletePose BlendPoses(const AthletePose& a, const AthletePose& b, float weight) {
    const float w = Clamp01(weight);
    auto mix = [w](glm::vec3 x, glm::vec3 y) { return x + (y - x) * w; };
    AthletePose p;
    p.Body = mix(a.Body, b.Body);
    p.Hips = mix(a.Hips, b.Hips);
    p.Torso = mix(a.Torso, b.Torso);
    p.Head = mix(a.Head, b.Head);
    p.ShoulderL = mix(a.ShoulderL, b.ShoulderL);
    p.ShoulderR = mix(a.ShoulderR, b.ShoulderR);
    p.ElbowL = mix(a.ElbowL, b.ElbowL);
    p.ElbowR = mix(a.ElbowR, b.ElbowR);
    p.HipL = mix(a.HipL, b.HipL);
    p.HipR = mix(a.HipR, b.HipR);
    p.KneeL = mix(a.KneeL, b.KneeL);
    p.KneeR = mix(a.KneeR, b.KneeR);
    p.Breath = a.Breath + (b.Breath - a.Breath) * w;
    return p;
}

AthletePose ClipPose(std::string_view clip, float normalizedTime, float seconds) {
    const float t = std::isfinite(normalizedTime) ? Clamp01(normalizedTime) : 0.0f;
    if (!std::isfinite(seconds)) {
        seconds = 0.0f;
    }
    if (clip == "Idle") {
        return Idle(t, seconds);
    }
    if (clip == "MenuIdle") {
        return MenuIdle(t, seconds);
    }
    if (clip == "Run") {
        return Run(t);
    }
    if (clip == "Turn") {
        return Turn(t);
    }
    if (clip == "WaitReact") {
        return WaitReact(t);
    }
    if (clip == "LowPass") {
        return LowPass(t);
    }
    if (clip == "MidPass") {
        return Set(t, 0.44f, 0.0f);
    }
    if (clip == "HighPass") {
        return Set(t, 0.45f, 0.22f);
    }
    if (clip == "NormalDunk") {
        return Dunk(t, 0.46f, 0.75f, 12.0f);
    }
    if (clip == "EpicDunk") {
        return Dunk(t, 0.47f, 1.05f, 24.0f);
    }
    if (clip == "Serve") {
        return Serve(t, 0.58f, false);
    }
    if (clip == "JumpServe") {
        return Serve(t, 0.64f, true);
    }
    if (clip == "Fail") {
        return Fail(t);
    }
    return ReadyPose(0.45f);
}

AthletePose PoseFromAnimator(const Engine::AnimatorPose& pose, float seconds) {
    const AthletePose first = ClipPose(pose.clip, pose.normalizedTime, seconds);
    if (pose.blendClip.empty() || !(pose.blendWeight > 0.0f)) {
        return first;
    }
    return BlendPoses(first, ClipPose(pose.blendClip, pose.normalizedTime, seconds), pose.blendWeight);
}

float LegDrop(const AthletePose& pose) {
    auto height = [](glm::vec3 hip, glm::vec3 knee) {
        return kAthleteThigh * std::cos(glm::radians(hip.x)) +
               kAthleteShin * std::cos(glm::radians(hip.x + knee.x));
    };
    // The longer leg is the one standing on the sand.
    const float stand = std::max(height(pose.HipL, pose.KneeL), height(pose.HipR, pose.KneeR));
    return std::min(stand - (kAthleteThigh + kAthleteShin), 0.0f);
}

} // namespace Vond::Content
