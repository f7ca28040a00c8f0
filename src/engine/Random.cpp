/*
 * Both Range overloads and value draw from one generator held as the current engine's service
 * state, so each draw shifts the sequence the others see.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>

#include "engine/Engine.h"

namespace engine {

namespace {
struct RandomState {
  std::mt19937 gen{static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
};
std::mt19937& Gen() { return Engine::CurrentServiceState<RandomState>().gen; }
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

float Random::Range(float min, float max) {
  // Negated so that a NaN bound also returns min.
  if (!(max > min)) return min;
  float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(Gen());
  float v = min + (max - min) * t;
  return v > max ? max : v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
