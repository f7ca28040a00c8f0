/*
 * Supplies random numbers from two separate sources. The plain steps, floats and chance checks
 * advance holdrand, while the bounded integer overload draws from the engine in rnd(). Drawing
 * from one source leaves the other's sequence where it was.
 */
#include "tutorial/simulation/TutorialUtility.h"

#include <algorithm>
#include <chrono>

namespace Tutorial {

namespace {
// The local date-time in ticks of 100 ns since the year 1.
int64_t NowTicks() {
  constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}
}  // namespace

int64_t Utility::holdrand = NowTicks();

std::mt19937& Utility::rnd() {
  static std::mt19937 gen(static_cast<uint32_t>(NowTicks()));
  return gen;
}

int32_t Utility::Random() {
  // Wraps in 64 bits: computed unsigned, as signed overflow is undefined.
  holdrand = static_cast<int64_t>(static_cast<uint64_t>(holdrand) * 214013ULL + 2531011ULL);
  // Takes bits 16 to 30 of the state, since the low bits of such a generator repeat after short
  // periods.
  return static_cast<int32_t>((holdrand >> 16) & 0x7FFF);
}

float Utility::RandomFloat() { return static_cast<float>(Random()) / 32767.0f; }

bool Utility::Chance(float c) {
  if (c > 1.0f) return true;
  if (c < 0.0f) return false;
  return RandomFloat() <= c;
}

bool Utility::Chance(double c) {
  if (c > 1.0) return true;
  if (c < 0.0) return false;
  return static_cast<double>(Random()) / 32767.0 <= c;
}

int32_t Utility::Random(int32_t from, int32_t to) {
  if (from == to) return from;
  const int32_t lo = std::min(from, to);
  const int32_t hi = std::max(from, to);
  // The distribution includes both of its bounds, hence hi - 1: Random(5, 2) yields 2, 3 or 4.
  // Equal bounds have returned above, so hi - 1 can't fall below lo.
  std::uniform_int_distribution<int32_t> pick(lo, hi - 1);
  return pick(rnd());
}

float Utility::Random(float from, float to) {
  const float lo = std::min(from, to);
  const float hi = std::max(from, to);
  return lo + RandomFloat() * (hi - lo);
}

double Utility::Random(double from, double to) {
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  return lo + (hi - lo) * RandomFloat();
}

}  // namespace Tutorial
