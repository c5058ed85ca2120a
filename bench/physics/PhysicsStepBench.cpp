// One physics step of a rally: four kinematic athletes running, the ball in
// flight, the sand, the net and two triggers (the reaction circle and a court zone).

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/PlaneCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// Builds a small court in its own Runtime and times a 0.02 s physics step on it. The constructor
// places the colliders, triggers, athletes and ball, then launches the ball; the benchmark moves
// the athletes, simulates, and relaunches the ball every 100 steps. Those moves and relaunches sit
// inside the timed loop and count in the figure, while building the court does not.
struct Court {
    Runtime rt;
    // Taken from rt, so rt must stay declared above it: members are initialised in declaration
    // order.
    PhysicsSystem& physics = rt.Get<PhysicsSystem>();
    std::vector<Object*> athletes;
    Object* ball = nullptr;

    Court() {
        rt.CreateObject("Sand").AddComponent<PlaneCollider>().SetMaterial({0.5f, 0.6f});
        Object& net = rt.CreateObject("Net");
        net.SetPosition({0, 2.0f, 0});
        net.AddComponent<BoxCollider>(glm::vec3(8.0f, 1.0f, 0.05f));
        Object& circle = rt.CreateObject("ReactionCircle");
        circle.AddComponent<SphereCollider>(0.8f).SetTrigger(true);
        Object& zone = rt.CreateObject("EnemyHalf");
        zone.SetPosition({0, 1, 4});
        zone.AddComponent<BoxCollider>(glm::vec3(8, 2, 8)).SetTrigger(true);
        for (int i = 0; i < 4; ++i) {
            Object& a = rt.CreateObject("Athlete");
            a.SetLayer(9);
            a.SetPosition({i % 2 ? 2.0f : -2.0f, 0, i < 2 ? -4.0f : 4.0f});
            a.AddComponent<Rigidbody>().SetKinematic(true);
            a.AddComponent<CapsuleCollider>(0.3f, 1.8f, glm::vec3(0, 0.9f, 0));
            athletes.push_back(&a);
        }
        ball = &rt.CreateObject("Ball");
        ball->SetLayer(8);
        ball->AddComponent<Rigidbody>().SetMass(0.27f);
        ball->AddComponent<SphereCollider>(0.11f).SetMaterial({0.5f, 0.6f});
        Launch();
    }
    // From z = -4 at an unslowed 3.8 a second, the ball reaches the net plane at z = 0 after about
    // 1.05 s, or 53 steps, within the 100 between launches.
    void Launch() {
        ball->SetPosition({0, 1, -4});
        ball->GetComponent<Rigidbody>()->SetVelocity({0.5f, 9.9f, 3.8f});
    }
};

void PhysicsStep(benchmark::State& state) {
    Court court;
    int step = 0;
    for (auto _ : state) {
        // Athletes run on a small circle so every kinematic body moves each step.
        float t = static_cast<float>(step) * 0.02f;
        for (std::size_t i = 0; i < court.athletes.size(); ++i) {
            // Each step adds a 0.05 move whose heading turns by 0.02 rad, tracing a circle of
            // radius 2.5 in about 314 steps; adding i gives the athletes different headings.
            glm::vec3 p = court.athletes[i]->Position();
            court.athletes[i]->SetPosition({p.x + 0.05f * std::cos(t + static_cast<float>(i)), 0.0f,
                                            p.z + 0.05f * std::sin(t + static_cast<float>(i))});
        }
        court.physics.Simulate(0.02);
        if (++step % 100 == 0) {
            court.Launch(); // keep the ball flying, bouncing and crossing triggers
        }
    }
    state.counters["colliders"] = static_cast<double>(court.physics.ColliderCount());
}
BENCHMARK(PhysicsStep);

} // namespace
