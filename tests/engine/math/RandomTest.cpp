/*
 * Checks that a generator's integer ranges leave out their upper bound while its float ranges can
 * return both bounds, and that the draws of the shared Random follow from its seed.
 */
#include "engine/math/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace kestrune {
namespace {

TEST(RandomGenerator, StaysInItsRanges) {
    RandomGenerator generator(0);
    std::set<int> integers;
    std::set<float> floats;
    // The two bounds are neighbouring floats, so no third result is possible and the set must hold
    // just these two.
    const float nextAfterOne = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 200; ++i) {
        integers.insert(generator.Range(-1, 2));
        floats.insert(generator.Range(1.0f, nextAfterOne));
    }
    EXPECT_THAT(integers, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(floats, testing::ElementsAre(1.0f, nextAfterOne));
    EXPECT_EQ(generator.Range(4, 4), 4);
}

TEST(Random, TheSeedDecidesTheSequence) {
    const auto drawWith = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> draws(8);
        for (int& draw : draws)
            draw = Random::Range(0, 1000);
        return draws;
    };
    EXPECT_EQ(drawWith(1), drawWith(1));
    EXPECT_NE(drawWith(1), drawWith(2));
}

} // namespace
} // namespace kestrune
