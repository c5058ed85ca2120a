#include "content/models/AthletePose.hpp"
#include "content/models/Athlete.hpp"
#include "content/models/AthletePoser.hpp"
#include "content/models/Ball.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerData.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vond::Content;

constexpr const char* kOneShots[] = {"Turn",       "Fail",     "LowPass", "MidPass",  "HighPass",
                                     "NormalDunk", "EpicDunk", "Serve",   "JumpServe"};

float MaxJointGap(const AthletePose& a, const AthletePose& b) {
    const glm::vec3 pairs[][2] = {
        {a.Hips, b.Hips},           {a.Torso, b.Torso},   {a.Head, b.Head},     {a.ShoulderL, b.ShoulderL},
        {a.ShoulderR, b.ShoulderR}, {a.ElbowL, b.ElbowL}, {a.ElbowR, b.ElbowR}, {a.HipL, b.HipL},
        {a.HipR, b.HipR},           {a.KneeL, b.KneeL},   {a.KneeR, b.KneeR}};
    float gap = 0.0f;
    for (const auto& p : pairs) {
        const glm::vec3 d = glm::abs(p[0] - p[1]);
        gap = std::max(gap, std::max(d.x, std::max(d.y, d.z)));
    }
    return gap;
}

// The one-shot clips all fall back to "Idle": they must start and end near its
// stance, or every touch would snap the athlete at its ends.
TEST(AthletePose, OneShotsStartAndEndNearTheIdleStance) {
    const AthletePose idle = ClipPose("Idle", 0.0f);
    for (const char* clip : kOneShots) {
        const bool runIn = std::string(clip) == "JumpServe"; // begins in its run-up
        if (!runIn) {
            EXPECT_LT(MaxJointGap(ClipPose(clip, 0.0f), idle), 25.0f) << clip << " at its start";
        }
        EXPECT_LT(MaxJointGap(ClipPose(clip, 1.0f), idle), 25.0f) << clip << " at its end";
        EXPECT_LT(std::abs(ClipPose(clip, 1.0f).Body.y), 0.05f) << clip << " lands";
    }
}

TEST(AthletePose, ContactMomentsShowTheTouch) {
    // Forearm pass: straight arms reaching forward and down, the two hands together.
    const AthletePose pass = ClipPose("LowPass", 0.39f);
    EXPECT_LT(std::abs(pass.ElbowL.x), 5.0f);
    EXPECT_LT(std::abs(pass.ElbowR.x), 5.0f);
    EXPECT_LT(pass.ShoulderL.x, -50.0f);
    EXPECT_GT(pass.ShoulderL.x, -100.0f);
    EXPECT_GT(pass.ShoulderL.z, 0.0f); // left arm turned in toward the right one
    EXPECT_LT(pass.ShoulderR.z, 0.0f);
    // Sets: both hands above the head; the high set leaves the sand, the middle one does not.
    for (const char* set : {"MidPass", "HighPass"}) {
        const AthletePose p = ClipPose(set, std::string(set) == "MidPass" ? 0.44f : 0.45f);
        EXPECT_LT(p.ShoulderL.x, -150.0f) << set;
        EXPECT_LT(p.ShoulderR.x, -150.0f) << set;
    }
    EXPECT_LT(ClipPose("MidPass", 0.44f).Body.y, 0.03f);
    EXPECT_GT(ClipPose("HighPass", 0.45f).Body.y, 0.15f);
    // Dunks: high in the air with the hitting arm cocked just before contact; the epic one higher.
    const AthletePose cocked = ClipPose("NormalDunk", 0.4f);
    EXPECT_GT(cocked.Body.y, 0.5f);
    EXPECT_LT(cocked.ShoulderR.x, -140.0f);
    EXPECT_LT(cocked.ElbowR.x, -80.0f);
    EXPECT_GT(ClipPose("EpicDunk", 0.47f).Body.y, ClipPose("NormalDunk", 0.46f).Body.y + 0.2f);
    // Serve: the toss arm high before the strike, the hitting arm straight overhead at it.
    EXPECT_LT(ClipPose("Serve", 0.36f).ShoulderL.x, -140.0f);
    const AthletePose strike = ClipPose("Serve", 0.58f);
    EXPECT_LT(strike.ShoulderR.x, -130.0f);
    EXPECT_GT(strike.ElbowR.x, -30.0f);
    EXPECT_GT(ClipPose("JumpServe", 0.64f).Body.y, 0.4f);
    // Fail: thrown forward over a bent front leg.
    const AthletePose stumble = ClipPose("Fail", 0.35f);
    EXPECT_GT(stumble.Torso.x, 30.0f);
    EXPECT_LT(stumble.HipL.x, -50.0f);
}

TEST(AthletePose, RunCycleMirrorsItsHalvesAndBlendsFromIdle) {
    const AthletePose a = ClipPose("Run", 0.25f);
    const AthletePose b = ClipPose("Run", 0.75f);
    EXPECT_NEAR(a.HipL.x, b.HipR.x, 0.5f);
    EXPECT_NEAR(a.ShoulderL.x, b.ShoulderR.x, 0.5f);
    EXPECT_LT(a.HipL.x, a.HipR.x - 40.0f); // one leg well ahead of the other
    Engine::AnimatorPose move{"Move", "Idle", "Run", 0.25f, 0.0f};
    EXPECT_LT(MaxJointGap(PoseFromAnimator(move), ClipPose("Idle", 0.25f)), 1e-3f);
    move.blendWeight = 1.0f;
    EXPECT_LT(MaxJointGap(PoseFromAnimator(move), a), 1e-3f);
}

TEST(AthletePose, BadTimesAndUnknownClipsStandReady) {
    const AthletePose ready = ReadyPose(0.45f);
    EXPECT_LT(MaxJointGap(ClipPose("NoSuchClip", 0.5f), ready), 1e-3f);
    for (float t : {NAN, INFINITY, -3.0f, 7.0f}) {
        const AthletePose p = ClipPose("EpicDunk", t);
        EXPECT_TRUE(std::isfinite(p.Body.y) && std::isfinite(p.ShoulderR.x)) << t;
    }
}

// The lowest point of the athlete's feet in world space, metres.
float LowestFoot(Engine::Object& athlete) {
    float lowest = 1e9f;
    for (const char* path : {"Body/Hips/HipL/KneeL/Foot", "Body/Hips/HipR/KneeR/Foot"}) {
        Engine::Object* foot = athlete.FindChild(path);
        EXPECT_NE(foot, nullptr) << path;
        if (foot) {
            lowest = std::min(lowest, foot->Position().y - 0.035f); // the sole is half the foot's 7 cm
        }
    }
    return lowest;
}

// The states the match's controller uses for these clips, with the same lengths.
constexpr const char* kController = R"({
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "clip": "Idle", "length": 2.0, "loop": true },
    { "name": "LowPass", "clip": "LowPass", "length": 0.9, "next": "Idle" },
    { "name": "NormalDunk", "clip": "NormalDunk", "length": 1.2, "next": "Idle" }
  ],
  "transitions": [
    { "from": "*", "trigger": "LowPass", "to": "LowPass" },
    { "from": "*", "trigger": "NormalDunk", "to": "NormalDunk" }
  ]
})";

class PosedAthlete : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.GetScreen().drawn = true;
        athlete = &runtime.CreateObject("Athlete");
        MakeAthleteTemplate(AthleteLook{}).build(*athlete);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0 / 60.0);
        }
    }
    Engine::Runtime runtime{1};
    Engine::Object* athlete = nullptr;
};

TEST_F(PosedAthlete, FollowsItsAnimatorAndKeepsTheFeetOnTheSand) {
    const auto controller = Engine::AnimatorControllerData::FromJson(kController);
    ASSERT_TRUE(controller.has_value());
    auto& animator = athlete->AddComponent<Engine::Animator>(*controller);
    auto* poser = athlete->GetComponent<AthletePoser>();
    ASSERT_NE(poser, nullptr);
    Frames(3);
    EXPECT_NEAR(LowestFoot(*athlete), 0.0f, 0.03f) << "idle";

    animator.SetTrigger("LowPass");
    Frames(21); // 0.35 s of the 0.9 s pass: the contact
    Engine::Object* elbow = athlete->FindChild("Body/Hips/Torso/ShoulderL/ElbowL");
    ASSERT_NE(elbow, nullptr);
    EXPECT_LT(std::abs(poser->Current().ElbowL.x), 8.0f);
    const float straight = glm::dot(elbow->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_GT(straight * straight, 0.99f) << "the elbow joint is turned to the pose";
    EXPECT_NEAR(LowestFoot(*athlete), 0.0f, 0.03f) << "forearm pass";

    animator.SetTrigger("NormalDunk");
    Frames(30); // 0.5 s: in the air
    EXPECT_GT(LowestFoot(*athlete), 0.4f) << "dunk jump";
    Frames(60); // landed and back to idle
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(LowestFoot(*athlete), 0.0f, 0.03f) << "after the dunk";
}

TEST_F(PosedAthlete, WithoutAnAnimatorItBreathesInTheIdleStance) {
    Frames(2);
    const float a = athlete->FindChild("Body")->LocalPosition().y;
    Frames(9); // a quarter of a breath later
    EXPECT_NE(a, athlete->FindChild("Body")->LocalPosition().y);
    EXPECT_NEAR(LowestFoot(*athlete), 0.0f, 0.03f);

    // Headless, nobody sees the joints: they hold still.
    runtime.GetScreen().drawn = false;
    const float held = athlete->FindChild("Body")->LocalPosition().y;
    Frames(9);
    EXPECT_EQ(held, athlete->FindChild("Body")->LocalPosition().y);
}

TEST(BallSpin, RollsOverItsTopAcrossTheFlightAndRestsWhenHeld) {
    glm::vec3 axis;
    // Flying toward +z the ball rolls forward over its top: about up × velocity, +x.
    EXPECT_GT(BallSpin::RollDegrees({0.0f, 2.0f, 8.0f}, 1.0f / 60.0f, 190.0f, axis), 20.0f);
    EXPECT_NEAR(axis.x, 1.0f, 1e-4f);
    EXPECT_NEAR(axis.y, 0.0f, 1e-4f);
    // Straight up or down, or standing still: no roll.
    EXPECT_EQ(BallSpin::RollDegrees({0.0f, -9.0f, 0.0f}, 1.0f / 60.0f, 190.0f, axis), 0.0f);
    EXPECT_EQ(BallSpin::RollDegrees({NAN, 0.0f, 1.0f}, 1.0f / 60.0f, 190.0f, axis), 0.0f);

    Engine::Runtime runtime(1);
    runtime.GetScreen().drawn = true;
    Engine::Object& ball = runtime.CreateObject("Ball");
    MakeBallTemplate().build(ball);
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    Engine::Object* mesh = ball.FindChild("Mesh");
    ASSERT_NE(mesh, nullptr);
    const glm::quat held = mesh->LocalRotation();
    for (int i = 0; i < 10; ++i) {
        runtime.Step(1.0 / 60.0);
    }
    EXPECT_GT(std::abs(glm::dot(held, mesh->LocalRotation())), 0.9999f) << "a held ball stays still";
}

} // namespace

namespace {

TEST(OutfitChoices, CatalogueIndicesPickEverySlotAndDamagedOnesFallBack) {
    OutfitChoices c;
    c.Hair = 3;
    c.HairColour = 13; // colours wrap: 13 is colour 3
    c.HairClip = 1;
    c.Hat = 0;
    c.Clothes = 2;
    c.ClothesColour = 4;
    c.ArmPads = 2;
    const AthleteLook look = LookFromChoices(c);
    EXPECT_EQ(look.Hair, HairStyle::Spiky);
    EXPECT_EQ(look.HairColour, HairColour(3));
    EXPECT_TRUE(look.HairClip);
    EXPECT_EQ(look.Hat, HatStyle::Cap);
    EXPECT_EQ(look.Clothes, ClothesStyle::Jersey);
    EXPECT_EQ(look.ShirtColour, ClothesColour(4));
    EXPECT_TRUE(look.ArmPads);
    EXPECT_FALSE(look.LegPads);

    // Nothing chosen, or indices past the catalogue (a damaged save): nothing worn, never a crash.
    for (int bad : {-1, -10, 99}) {
        OutfitChoices d;
        d.HairClip = d.Hat = d.ArmPads = d.LegPads = bad;
        d.Clothes = bad;
        const AthleteLook l = LookFromChoices(d);
        EXPECT_FALSE(l.HairClip) << bad;
        EXPECT_EQ(l.Hat, HatStyle::None) << bad;
        EXPECT_FALSE(l.ArmPads || l.LegPads) << bad;
        EXPECT_GE(static_cast<int>(l.Clothes), 0) << bad;
        EXPECT_LT(static_cast<int>(l.Clothes), static_cast<int>(ClothesStyle::Count)) << bad;
    }
}

// Every slot changes what is built: an athlete with the piece has the part, one without has not.
TEST(OutfitChoices, EachSlotBuildsItsParts) {
    struct Case {
        const char* part;
        void (*wear)(AthleteLook&);
    };
    const Case cases[] = {
        {"Body/Hips/Torso/Head/HairClip", [](AthleteLook& l) { l.HairClip = true; }},
        {"Body/Hips/Torso/Head/Hat", [](AthleteLook& l) { l.Hat = HatStyle::Visor; }},
        {"Body/Hips/Torso/ShoulderL/Sleeve", [](AthleteLook& l) { l.Clothes = ClothesStyle::Tee; }},
        {"Body/Hips/Torso/ShoulderL/ElbowL/Cuff",
         [](AthleteLook& l) { l.Clothes = ClothesStyle::RashGuard; }},
        {"Body/Hips/Torso/ShoulderR/ElbowR/ArmPad", [](AthleteLook& l) { l.ArmPads = true; }},
        {"Body/Hips/HipL/KneeL/KneePad", [](AthleteLook& l) { l.LegPads = true; }},
    };
    Engine::Runtime runtime(1);
    for (const Case& c : cases) {
        AthleteLook look;
        Engine::Object& plain = runtime.CreateObject("Plain");
        MakeAthleteTemplate(look).build(plain);
        c.wear(look);
        Engine::Object& dressed = runtime.CreateObject("Dressed");
        MakeAthleteTemplate(look).build(dressed);
        EXPECT_EQ(plain.FindChild(c.part), nullptr) << c.part;
        EXPECT_NE(dressed.FindChild(c.part), nullptr) << c.part;
    }
}

} // namespace
