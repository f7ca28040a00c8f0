#include "engine/FractalNoise.h"

#include <cmath>
#include <numeric>

#include "engine/Math.h"
#include "engine/Time.h"

namespace engine {

FractalNoise::FractalNoise(uint32_t seed, int octaves, float lacunarity, float gain)
    : m_octaves(octaves < 1 ? 1 : octaves), m_lacunarity(lacunarity), m_gain(gain) {
  std::array<uint8_t, 256> p;
  std::iota(p.begin(), p.end(), 0);
  // A fixed shuffle by a small linear congruential generator: the same seed,
  // the same table, on every platform.
  uint32_t state = seed * 747796405u + 2891336453u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    std::swap(p[static_cast<size_t>(i)], p[(state >> 8) % static_cast<uint32_t>(i + 1)]);
  }
  for (size_t i = 0; i < 512; ++i) m_perm[i] = p[i & 255];
}

float FractalNoise::Gradient(float x) const {
  const float fl = std::floor(x);
  const int i0 = static_cast<int>(fl) & 255;
  const float t = x - fl;
  // Gradients in [-1, 1] from the table, blended by the quintic fade.
  auto grad = [&](int i, float d) { return (m_perm[static_cast<size_t>(i)] / 127.5f - 1.0f) * d; };
  const float g0 = grad(i0, t), g1 = grad(i0 + 1, t - 1.0f);
  const float f = t * t * t * (t * (t * 6 - 15) + 10);
  // The 1D gradient noise peaks at 0.5 in magnitude: scale to [-1, 1].
  return (g0 + (g1 - g0) * f) * 2.0f;
}

float FractalNoise::Sample(float x) const {
  float sum = 0, weight = 1, total = 0, freq = 1;
  for (int o = 0; o < m_octaves; ++o) {
    sum += Gradient(x * freq + static_cast<float>(o) * 17.31f) * weight;
    total += weight;
    weight *= m_gain;
    freq *= m_lacunarity;
  }
  return Mathf::Clamp(sum / total, -1.0f, 1.0f);
}

namespace {
const FractalNoise& Channel(int i) {
  static const FractalNoise channels[3] = {FractalNoise(1), FractalNoise(2), FractalNoise(3)};
  return channels[i];
}
}  // namespace

float SmoothRandom::Get(float speed) { return Channel(0).Sample(Time::time() * 0.01f * speed); }

Vector3 SmoothRandom::GetVector3(float speed) {
  const float t = Time::time() * 0.01f * speed;
  return {Channel(0).Sample(t), Channel(1).Sample(t), Channel(2).Sample(t)};
}

}  // namespace engine
