#pragma once
// GUtil: random values from one generator shared by the whole client, seeded
// from the clock when first used.

#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace GUtil {

// The shared generator.
std::mt19937& m_random();
// Testing knob: integers queued in `scripted` are handed out by the int Random
// (and so by the float one, in thousandths), first in first out, each clamped
// into the range asked for, before the generator is asked again. Tests that
// queue values clear the queue when they end.
struct RandomKnobs {
  std::deque<int> scripted;
};
RandomKnobs& GetRandomKnobs();
// The resolution of the float Random: 1000 steps per unit.
inline constexpr float randomRange = 1000.0f;

// Uniform in min <= r < max; min when the two are equal. A min above max is a
// caller error: it is logged and min is returned.
int Random(int min, int max);
// A multiple of 0.001 from min up to below max (both scaled by 1000 and cut to
// integers first).
float Random(float min, float max);

// An element at a random index; T's default for an empty list.
template <class T>
T Random(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(Random(0, static_cast<int>(list.size())))];
}
// An element at a random index; the array must not be empty (T's default when it is).
template <class T>
T Random(std::span<const T> array) {
  if (array.empty()) return T{};
  return array[static_cast<size_t>(Random(0, static_cast<int>(array.size())))];
}

// A clock-seeded generator of its own (for Shuffle).
std::mt19937 NewTimeSeededGenerator();

// Shuffles in place from the end (Fisher-Yates), with a generator of its own.
template <class List>
void Shuffle(List& list) {
  std::mt19937 gen = NewTimeSeededGenerator();
  auto n = static_cast<int64_t>(list.size());
  while (n > 1) {
    auto k = static_cast<int64_t>(gen() % static_cast<uint64_t>(n));
    --n;
    using std::swap;
    swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
}

}  // namespace GUtil
