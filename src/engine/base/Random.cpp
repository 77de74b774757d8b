#include "engine/base/Random.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// splitmix64: tiny, fast, and the same sequence everywhere, unlike the
// standard library's distributions.
struct State {
    uint64_t seed = 0;
    uint64_t x = 0;
};

State& state() {
    static State s;
    return s;
}

constexpr uint32_t kUnitSteps = (1u << 24) - 1;  // a float holds 24 bits exactly

// Uniform in [0, n) without the bias of a plain modulo.
uint64_t below(uint64_t n) {
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % n;
    for (;;) {
        uint64_t r = Random::next();
        if (r < limit) return r % n;
    }
}

}  // namespace

void Random::seed(uint64_t s) {
    state().seed = s;
    state().x = s;
}

uint64_t Random::currentSeed() { return state().seed; }

uint64_t Random::next() {
    uint64_t z = (state().x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int a, int b) {
    if (a == b) return a;
    int64_t lo = a, hi = b;
    uint64_t span = static_cast<uint64_t>(lo < hi ? hi - lo : lo - hi);
    int64_t step = static_cast<int64_t>(below(span));
    return static_cast<int>(lo < hi ? lo + step : lo - step);
}

float Random::value() {
    uint32_t bits = static_cast<uint32_t>(next() >> 40);  // 24 bits
    return static_cast<float>(bits) / static_cast<float>(kUnitSteps);
}

float Random::range(float a, float b) {
    float t = value();
    if (t >= 1) return b;  // a + (b - a) * 1 may round past b
    float v = a + (b - a) * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace eng
