#pragma once
// The engine's random source: one generator per engine, seeded from the clock
// when first used unless InitState fixes the seed.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [min, max], both included (min when max < min).
  static float Range(float min, float max);
  // Uniform in [min, max), max excluded (min when max <= min).
  static int Range(int min, int max);
  // Uniform in [0, 1].
  static float value();
};

}  // namespace engine
