// A seeded source of random numbers whose sequence is the same on every platform for a given seed.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The game's dice: spin-wheel results, CEO draws, tip choices, visitor timings. A given seed always gives
/// the same sequence (its own generator and mappings, not the standard library's distributions), so tests
/// and balance tools can replay a run.
class Random {
  public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(uint64_t seed);

    /// 64 uniformly random bits.
    uint64_t NextU64();
    /// Uniform in [0, 1).
    double Value01();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int RangeInt(int minInclusive, int maxExclusive);
    /// Uniform in [min, max] (the bounds may come in either order).
    float RangeFloat(float min, float max);
    /// True with probability p (clamped to 0 … 1).
    bool Chance(double p);
    /// An index picked with probability proportional to its weight; negative and non-finite weights count
    /// as 0. Returns -1 when no weight is above 0.
    int WeightedPick(std::span<const double> weights);
    int WeightedPick(std::span<const int> weights);

  private:
    uint64_t m_state[4];
};

/// The process-wide random source, seeded from the clock at first use; tests reseed it.
Random& GetRandom();

} // namespace engine
