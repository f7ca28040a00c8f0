#pragma once
// Random numbers of the battle tutorial's damage formulas: a fast linear
// congruential generator shared by every user (never reseeded by the game) and
// the platform generator for integer ranges and shuffles. Main thread only.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Tutorial {

class Utility {
 public:
  // The generator's state: the current local date-time in ticks at start.
  static int64_t holdrand;
  static std::mt19937& rnd();

  // One step: 0 to 32767.
  static int32_t Random();
  static uint32_t RandomUInt() { return static_cast<uint32_t>(Random()); }
  // One step / 32767: 0 to 1, both included.
  static float RandomFloat();
  static bool Chance() { return Chance(RandomFloat()); }
  static bool Chance(float c);
  static bool Chance(double c);
  // `from` when both are equal; else the platform generator's next integer
  // from the smaller bound included to the larger excluded.
  static int32_t Random(int32_t from, int32_t to);
  static float Random(float from, float to);
  static double Random(double from, double to);

  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    std::mt19937 gen{std::random_device{}()};
    size_t n = list.size();
    while (n > 1) {
      std::uniform_int_distribution<size_t> pick(0, n - 1);
      const size_t k = pick(gen);
      --n;
      std::swap(list[k], list[n]);
    }
    return list;
  }
};

}  // namespace Tutorial
