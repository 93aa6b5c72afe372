/*
 * Runs particle emitters for set times and checks how many particles live and where they are. One
 * test throws a single burst with Emit, the other lets a steady rate run on two clocks.
 */
#include "engine/drawing/ParticleEmitter.h"

#include "engine/scene/Time.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

ParticleEmitter& MakeEmitter(TestEngine& engine, const std::string& fields) {
    return *engine.Make(R"({"components": {"ParticleEmitter": {"sprites": "ember_{0..2}", )" + fields + "}}}")
                .Get<ParticleEmitter>();
}

TEST(ParticleEmitter, ABurstFliesOnWhereItWasThrownAndDies) {
    TestEngine engine;
    ParticleEmitter& emitter =
        MakeEmitter(engine, R"("life": [1.1, 1.4], "speed": 2, "angle": 0, "gravity": 4)");
    emitter.Owner().SetLocalPosition({1.0f, 0.0f});
    emitter.Emit(12);
    emitter.Owner().SetLocalPosition({9.0f, 9.0f});
    engine.RunFor(1.0f);
    ASSERT_EQ(emitter.Particles().size(), 12U);
    // Thrown from 1, 0 at speed 2, a particle is after one second at x = 1 + 2 and y = -4 / 2,
    // wherever the emitter has gone since.
    EXPECT_LT(Distance(emitter.Particles()[0].position, {3.0f, -2.0f}), 1e-3f);
    engine.RunFor(0.5f);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST(ParticleEmitter, ASteadyRateFollowsItsClockAndLeavesTheGamesSequenceAlone) {
    TestEngine engine;
    const ParticleEmitter& scaled = MakeEmitter(engine, R"("rate": 10.5, "life": 9)");
    const ParticleEmitter& unscaled = MakeEmitter(engine, R"("rate": 10.5, "life": 9, "unscaledTime": true)");
    Random::Seed(5);
    Time::SetScale(0.5f);
    engine.RunFor(1.0f);
    // Half speed gives 10.5 * 0.5 = 5.25 and so 5 whole particles; the unscaled clock gives 10.
    EXPECT_EQ(scaled.Particles().size(), 5U);
    EXPECT_EQ(unscaled.Particles().size(), 10U);
    // The first number drawn after the seed still has to be the generator's first, so the emitters
    // cannot have drawn from the game's sequence.
    EXPECT_EQ(Random::Range(0.0f, 1.0f), RandomGenerator(5).Range(0.0f, 1.0f));
}

} // namespace
} // namespace kestrune
