#pragma once
// The game's one random generator. Seeded once at start (--seed), so a run
// with the same seed and input draws the same numbers on every machine.
//
//   int ledge = eng::Random::range(0, 6);        // 0..5
//   int dx = eng::Random::range(-75, -100);      // -75..-99, counting down
//   float wait = eng::Random::range(0.1f, 0.26f); // both ends included
#include <cstdint>

namespace eng {

class Random {
public:
    static void seed(uint64_t seed);
    static uint64_t currentSeed();

    // Whole numbers from a up to b, b excluded; counts downwards when a > b.
    // range(a, a) is a.
    static int range(int a, int b);
    // Reals between a and b, both included (in either order).
    static float range(float a, float b);
    // A real from 0 to 1, both included.
    static float value();

    // The raw 64-bit stream (for helpers that need more than the above).
    static uint64_t next();
};

}  // namespace eng
