/*
 * Checks when enter and exit reports reach each side of a trigger overlap. Most tests start from
 * CircleScene, a trigger box without a body and a ball with one, each carrying a TriggerLog. A
 * test then moves, disables, deactivates or destroys something, steps the Runtime and compares the
 * logs as whole lists, so an extra, missing or misplaced report fails. The last test leaves that
 * scene and checks the overlap geometry shape by shape.
 */
#include "PhysicsTestScene.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

using Events = std::vector<std::string>;

// The box covers -1 to 1 in x and z and 0 to 2 in y; the ball starts outside it. With gravity off,
// a ball moved to the middle stays there although there is no sand.
struct CircleScene {
    Runtime rt;
    Object& circle = rt.CreateObject("Circle");
    TriggerLog& circleLog = circle.AddComponent<TriggerLog>();
    Object& ball = MakeBall(rt, {0, 3, -3});
    TriggerLog& ballLog = ball.AddComponent<TriggerLog>();
    CircleScene() {
        circle.SetPosition({0, 1, 0});
        circle.AddComponent<BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
        ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    }
};

TEST(Trigger, ReportsOneEntryWhileInsideAndOneExitOnLeaving) {
    CircleScene s;
    auto& body = *s.ball.GetComponent<Rigidbody>();
    s.ball.SetPosition({0, 1, -3});
    body.SetVelocity({0, 0, 1}); // 1 m/s: about 110 steps inside the 2 m box
    // Starting at z -3 with radius 0.11, the ball touches the box at z -1.11, after about 95
    // steps, and is clear of it at 1.11, after about 206. Step 150 finds it at z 0, inside; step
    // 250 at z 2, outside.
    RunSteps(s.rt, 150);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball"}));
    EXPECT_EQ(s.ballLog.events, (Events{"enter:Circle"})) << "the entering body hears it too";
    RunSteps(s.rt, 100);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(s.ballLog.events, (Events{"enter:Circle", "exit:Circle"}));
}

TEST(Trigger, RestingInsideIsStillOneEntry) {
    CircleScene s;
    s.ball.SetPosition({0, 1, 0});
    RunSteps(s.rt, 200);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball"}));
}

TEST(Trigger, KinematicAthleteSteeredIntoTheCircleIsReportedWithItsTag) {
    CircleScene s;
    struct TagCheck : Behaviour {
        int players = 0;
        void OnTriggerEnter(Collider& other) override {
            players += other.Owner().CompareTag("Player") ? 1 : 0;
        }
    };
    auto& check = s.circle.AddComponent<TagCheck>();
    Object& athlete = MakeAthlete(s.rt, "Player", {0, 0, -4});
    // The capsule's radius of 0.3 reaches the box face at z -1 once its centre passes -1.3, near i
    // = 27. The walk stops at z -1, still overlapping, so no exit is due.
    for (int i = 0; i <= 30; ++i) {
        athlete.SetPosition({0, 0, -4.0f + 0.1f * static_cast<float>(i)});
        s.rt.Step(0.02);
    }
    EXPECT_EQ(check.players, 1);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Player"}));
}

TEST(Trigger, StaticCollidersAndDisabledBehavioursHearNothing) {
    CircleScene s;
    // Silences the circle's listener only; the ball's log still gets its half of the same overlap.
    s.circleLog.SetEnabled(false);
    s.ball.SetPosition({0, 1, 0});
    Object& rock = s.rt.CreateObject("Rock"); // no body: static against a static trigger
    rock.SetPosition({0, 1, 0.5f});
    rock.AddComponent<SphereCollider>(0.2f);
    RunSteps(s.rt, 3);
    EXPECT_TRUE(s.circleLog.events.empty());
    EXPECT_EQ(s.ballLog.events, (Events{"enter:Circle"}));
}

TEST(Trigger, DeactivatedBodyLeavesSilentlyAndEntersAgainWhenBack) {
    CircleScene s;
    s.ball.SetPosition({0, 1, 0});
    RunSteps(s.rt, 2);
    s.ball.SetActive(false);
    RunSteps(s.rt, 5);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball"}));
    // No exit was reported, yet the overlap was forgotten while the ball was inactive, so coming
    // back counts as a new entry.
    s.ball.SetActive(true);
    RunSteps(s.rt, 2);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball", "enter:Ball"}));
}

TEST(Trigger, DestroyedInsideTheTriggerLeavesSilently) {
    CircleScene s;
    s.ball.SetPosition({0, 1, 0});
    RunSteps(s.rt, 2);
    // Neither s.ball nor s.ballLog may be used after this, which is why only the circle's log is
    // checked.
    Object::Destroy(&s.ball);
    RunSteps(s.rt, 3);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball"}));
    // Just the circle's box is left: the ball's sphere has gone from the physics system with its
    // owner.
    EXPECT_EQ(s.rt.Get<PhysicsSystem>().ColliderCount(), 1u);
}

TEST(Trigger, AReportMayDeactivateTheOtherSide) {
    // The circle closes itself on the first claim; the ball's own report is then dropped.
    CircleScene s;
    struct CloseOnEnter : Behaviour {
        // This sits on the circle, so `other` is the ball, and the ball is what gets switched off.
        // Its empty log depends on the circle's side being told first.
        void OnTriggerEnter(Collider& other) override { other.Owner().SetActive(false); }
    };
    s.circle.AddComponent<CloseOnEnter>();
    s.ball.SetPosition({0, 1, 0});
    RunSteps(s.rt, 3);
    EXPECT_EQ(s.circleLog.events, (Events{"enter:Ball"}));
    EXPECT_TRUE(s.ballLog.events.empty());
}

TEST(Trigger, ShapesOverlapAsTheirGeometrySays) {
    // A trigger sphere of radius 1 at the origin against bodies of each shape just in and just out.
    struct Case {
        const char* name;
        glm::vec3 in, out;
        int shape; // 0 sphere r 0.2, 1 capsule r 0.2 h 1, 2 box 0.4
    };
    // The limits follow from the sizes. Spheres touch at 1 + 0.2 = 1.2; the capsule's height
    // includes its caps, so its end touches at 1 + 0.5 = 1.5. The box's nearest corner is at (0.6,
    // 0.6), 0.85 from the centre, or at (0.75, 0.75), 1.06 away, where comparing bounding boxes
    // alone would still see an overlap.
    for (const Case& c : {Case{"sphere", {1.15f, 0, 0}, {1.25f, 0, 0}, 0},
                          Case{"capsule end", {0, 1.45f, 0}, {0, 1.55f, 0}, 1},
                          Case{"box corner", {0.8f, 0.8f, 0}, {0.95f, 0.95f, 0}, 2}}) {
        for (bool inside : {true, false}) {
            // A new Runtime for each placement, so no overlap or collider carries over from the
            // one before.
            Runtime rt;
            Object& trigger = rt.CreateObject("Trigger");
            trigger.AddComponent<SphereCollider>(1.0f).SetTrigger(true);
            auto& log = trigger.AddComponent<TriggerLog>();
            Object& body = rt.CreateObject("Body");
            body.SetPosition(inside ? c.in : c.out);
            body.AddComponent<Rigidbody>().SetKinematic(true);
            if (c.shape == 0) {
                body.AddComponent<SphereCollider>(0.2f);
            } else if (c.shape == 1) {
                body.AddComponent<CapsuleCollider>(0.2f, 1.0f);
            } else {
                body.AddComponent<BoxCollider>(glm::vec3(0.4f));
            }
            RunSteps(rt, 1);
            EXPECT_EQ(log.events.size(), inside ? 1u : 0u) << c.name << (inside ? " in" : " out");
        }
    }
}

} // namespace
