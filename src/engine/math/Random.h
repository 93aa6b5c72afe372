#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrune {

// A seeded sequence of random numbers that is the same on every machine and with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    // From min to max - 1; min when that range is empty.
    int Range(int min, int max);
    // From min to max, both included.
    float Range(float min, float max);
    // From 0 up to but without 1.
    double Fraction();

private:
    uint64_t Next();

    uint64_t _state;
};

// The game's shared sequence. Never draw twice in one expression: the order would be the compiler's.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);

// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
}

} // namespace Random

} // namespace kestrune
