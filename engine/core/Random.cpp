/*
 * Produces a 64-bit sequence from four words of state and maps it to ranges, chances and weighted
 * picks with its own arithmetic. Each draw moves the state, so adding, removing or reordering
 * draws changes the later results of a seeded run. Calls with a settled answer, such as an empty
 * integer range or a chance of 0 or 1, draw nothing.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

template <typename T> int Pick(Random& random, std::span<const T> weights) {
    double total = 0.0;
    for (T w : weights) {
        const double d = static_cast<double>(w);
        if (std::isfinite(d) && d > 0.0) total += d;
    }
    // Finite weights can still add up to infinity, which also answers -1.
    if (!(total > 0.0) || !std::isfinite(total)) return -1;
    const double target = random.Value01() * total;
    double sum = 0.0;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double d = static_cast<double>(weights[i]);
        if (!(std::isfinite(d) && d > 0.0)) continue;
        // Weights {1, 0, 3} total 4; a draw of 0.5 makes the target 2, which passes the sum 1 and
        // stops at index 2.
        sum += d;
        last = static_cast<int>(i);
        if (target < sum) return last;
    }
    return last; // rounding left the target at the very top
}

} // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix64 advances seed by reference and maps distinct inputs to distinct outputs, so at
    // most one word is 0. An all-zero state would yield zeros for ever.
    for (uint64_t& s : m_state)
        s = SplitMix64(seed);
}

// xoshiro256**: small, fast and the same everywhere.
uint64_t Random::NextU64() {
    const uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

double Random::Value01() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and never rounds up to 1.
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely whatever the span.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // The limit is a multiple of span: for span 10 the top six raw values are drawn again.
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::RangeFloat(float min, float max) {
    if (max < min) std::swap(min, max);
    const double u = static_cast<double>(NextU64() >> 11) / (0x1.0p53 - 1.0); // [0, 1], both ends reachable
    const double v = min + (static_cast<double>(max) - min) * u;
    return std::clamp(static_cast<float>(v), min, max);
}

bool Random::Chance(double p) {
    // The negated test also catches NaN.
    if (!(p > 0.0)) return false;
    if (p >= 1.0) return true;
    return Value01() < p;
}

int Random::WeightedPick(std::span<const double> weights) {
    return Pick(*this, weights);
}
int Random::WeightedPick(std::span<const int> weights) {
    return Pick(*this, weights);
}

Random& GetRandom() {
    static Random random(static_cast<uint64_t>(GetClock().UtcNowMs()) ^ 0xA0761D6478BD642Full);
    return random;
}

} // namespace engine
