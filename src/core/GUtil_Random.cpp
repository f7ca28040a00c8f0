/*
 * Draws random numbers from one generator made on first use. The float form scales its bounds to
 * integers and goes through the int form, so both share the range checks and the scripted queue.
 */
#include "core/GUtil_Random.h"

#include <algorithm>
#include <chrono>

#include "core/GLog.h"

namespace GUtil {

std::mt19937 NewTimeSeededGenerator() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the upper half of the tick count into the lower, so bits lost in the 32-bit cast still
  // affect the seed.
  return std::mt19937(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

std::mt19937& m_random() {
  static std::mt19937 gen = NewTimeSeededGenerator();
  return gen;
}

RandomKnobs& GetRandomKnobs() {
  static RandomKnobs knobs;
  return knobs;
}

int Random(int min, int max) {
  if (min > max) {
    GLog::LogWarning("Random range is empty. min {0} > max {1}", min, max);
    return min;
  }
  // Returns before the queue is looked at, so an equal range uses up no scripted value; below this
  // line max - 1 is at least min.
  if (min == max) return min;
  if (std::deque<int>& scripted = GetRandomKnobs().scripted; !scripted.empty()) {
    const int value = scripted.front();
    scripted.pop_front();
    return std::clamp(value, min, max - 1);
  }
  return std::uniform_int_distribution<int>(min, max - 1)(m_random());
}

float Random(float min, float max) {
  // For 0.5 to 1.25 the bounds become 500 and 1250, so the largest result is 1.249.
  int lo = static_cast<int>(min * randomRange);
  int hi = static_cast<int>(max * randomRange);
  return static_cast<float>(Random(lo, hi)) / randomRange;
}

}  // namespace GUtil
