#pragma once
// Smooth fractal noise: gradient noise summed over octaves (each of twice the
// frequency and `gain` times the weight of the one before), scaled into
// [-1, 1]. Deterministic: the same seed gives the same noise everywhere.

#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class FractalNoise {
 public:
  explicit FractalNoise(uint32_t seed = 0, int octaves = 4, float lacunarity = 2.0f, float gain = 0.5f);
  // Smooth in x; |value| ≤ 1.
  float Sample(float x) const;

 private:
  float Gradient(float x) const;  // one octave, in [-1, 1]
  std::array<uint8_t, 512> m_perm{};
  int m_octaves;
  float m_lacunarity;
  float m_gain;
};

// A smoothly varying random vector, as a swaying camera wants: three noise
// channels sampled at the game time × 0.01 × speed, each in [-1, 1].
class SmoothRandom {
 public:
  static float Get(float speed);
  static Vector3 GetVector3(float speed);
};

}  // namespace engine
