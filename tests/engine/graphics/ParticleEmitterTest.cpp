/*
 * Drives particle emitters through their life: birth in a burst or a stream, ageing and flight,
 * stopping, and leaving the simulator. Some tests advance the whole runtime with Frames, which
 * brings in the time scale; others call Simulate on one emitter to control its time directly.
 * Particle counts and positions are then compared with hand-worked values.
 */
#include "engine/graphics/ParticleEmitter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/ParticleSimulator.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The members depend on each other in declaration order: the runtime creates the object, which
// then receives the emitter. Reordering them would use one before it exists.
struct ParticleFixture : ::testing::Test {
    Runtime rt;
    Object& object = rt.CreateObject("Fx");
    ParticleEmitter& fx = object.AddComponent<ParticleEmitter>();

    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            rt.Step(seconds);
        }
    }
};

} // namespace

TEST_F(ParticleFixture, BurstLivesItsLifetimeInGameTimeAndFreezesAtTimeScaleZero) {
    fx.burstCount = 12;
    fx.startLifetime = 0.5f;
    fx.duration = 0.3f; // emission ends before the particles die
    fx.Play();
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.Particles().size(), 12u) << "the burst is born at Play";

    Frames(2); // 0.2 s of 0.5 s
    ASSERT_EQ(fx.Particles().size(), 12u);
    // Copied by value, so the state before the pause can be compared with the state after it.
    glm::vec3 before = fx.Particles()[0].position;
    float age = fx.Particles()[0].age;
    EXPECT_NEAR(age, 0.2f, 1e-5f);

    rt.GetTime().SetTimeScale(0.0f);
    Frames(50); // five real seconds of a paused game
    ASSERT_EQ(fx.Particles().size(), 12u) << "paused game time does not age particles";
    EXPECT_EQ(fx.Particles()[0].position, before);
    EXPECT_FLOAT_EQ(fx.Particles()[0].age, age);
    EXPECT_TRUE(fx.IsPlaying());

    rt.GetTime().SetTimeScale(0.5f);
    Frames(5); // 0.25 s of game time: 0.45 s in all
    EXPECT_EQ(fx.Particles().size(), 12u);
    Frames(2); // 0.55 s
    EXPECT_TRUE(fx.Particles().empty());
    EXPECT_FALSE(fx.IsPlaying()) << "a finished one-shot stops when its particles are gone";
}

TEST_F(ParticleFixture, ParticlesFlyFromTheEmitterUnderGravity) {
    object.SetPosition({1, 2, 3});
    fx.burstCount = 50;
    fx.startSpeed = 4.0f;
    fx.coneAngle = 0.0f; // straight along forward (+z)
    fx.gravityModifier = 0.5f;
    fx.startLifetime = 10.0f;
    fx.startColor = {1, 1, 1, 1};
    fx.endColor = {1, 1, 1, 0};
    fx.Play();
    for (const Particle& p : fx.Particles()) {
        EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    }
    // After 1 s at 4 m/s from z = 3 the particle is at z = 7. Half gravity gives it -4.905 m/s in
    // y, and at a tenth of its 10 s life alpha has gone from 1 to 0.9.
    fx.Simulate(1.0f);
    const Particle& p = fx.Particles()[0];
    EXPECT_NEAR(p.velocity.z, 4.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -0.5f * 9.81f, 1e-4f);
    EXPECT_NEAR(p.position.z, 7.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.9f, 1e-5f) << "colour blends over life";

    // A wide cone never emits more than its angle off forward.
    ParticleEmitter& wide = rt.CreateObject("Wide").AddComponent<ParticleEmitter>();
    wide.burstCount = 200;
    wide.coneAngle = 30.0f;
    wide.Play();
    for (const Particle& q : wide.Particles()) {
        // Forward is +z, so z of the unit direction is the cosine of the angle off forward. An
        // angle of at most 30 degrees means a cosine of at least 0.866.
        EXPECT_GE(glm::normalize(q.velocity).z, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
}

TEST_F(ParticleFixture, LoopingStreamsReburstAndStopEndsEmission) {
    fx.burstCount = 3;
    fx.rateOverTime = 10.0f; // one per 0.1 s
    fx.duration = 0.5f;
    fx.looping = true;
    fx.startLifetime = 100.0f;
    fx.Play();
    fx.Simulate(0.45f);
    // The burst gives 3, and the stream adds one each at 0.1, 0.2, 0.3 and 0.4 s.
    EXPECT_EQ(fx.Particles().size(), 3u + 4u);
    fx.Simulate(0.1f); // crosses the cycle end at 0.5 s: a new burst
    // At 0.55 s the stream has given its fifth particle and the new cycle has added another 3,
    // making 11.
    EXPECT_EQ(fx.Particles().size(), 3u + 5u + 3u);
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 11u) << "Play while emitting does not burst again";

    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    fx.Simulate(1.0f);
    EXPECT_EQ(fx.Particles().size(), 11u) << "stopped: no births, the live ones stay";
    fx.Stop(true);
    EXPECT_FALSE(fx.IsAlive());

    fx.maxParticles = 5;
    // Emit works on a stopped emitter too, but the cap holds: 5 of the 20 are born.
    fx.Emit(20);
    EXPECT_EQ(fx.Particles().size(), 5u);
}

TEST_F(ParticleFixture, SameSeedSameEffectAndTheGameRandomIsUntouched) {
    Runtime other;
    auto& twin = other.CreateObject("Fx").AddComponent<ParticleEmitter>();
    fx.burstCount = twin.burstCount = 20;
    fx.coneAngle = twin.coneAngle = 180.0f;
    // Must match the seed the runtime's own generator starts from. Its first value is then known
    // in advance, and one draw by an effect would shift it.
    Random reference(0x5eed);
    float expected = reference.Value();

    fx.Play();
    twin.Play();
    fx.Simulate(0.3f);
    twin.Simulate(0.3f);
    ASSERT_EQ(fx.Particles().size(), twin.Particles().size());
    for (std::size_t i = 0; i < fx.Particles().size(); ++i) {
        EXPECT_EQ(fx.Particles()[i].position, twin.Particles()[i].position);
    }
    EXPECT_FLOAT_EQ(rt.GetRandom().Value(), expected) << "effects draw from their own generator";
}

TEST_F(ParticleFixture, DisablingClearsAndLeavesTheSimulator) {
    // The emitter is already enabled when this is set, so it takes a switch off and on to start
    // it.
    fx.playOnEnable = true;
    fx.SetEnabled(false);
    fx.SetEnabled(true);
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_FALSE(fx.Particles().empty());
    object.SetActive(false);
    EXPECT_TRUE(fx.Particles().empty());
    // A switched-off emitter is no longer listed in the simulator, even before its object is
    // destroyed.
    EXPECT_TRUE(rt.Get<ParticleSimulator>().Emitters().empty());
    Object::Destroy(&object);
    Frames(1); // the simulator must not touch the freed emitter
    EXPECT_TRUE(rt.Get<ParticleSimulator>().Emitters().empty());
}
