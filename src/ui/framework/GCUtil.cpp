/*
 * Scales an amount to a size in floating point, with the integer overload forwarding to the float
 * one.
 */
#include "ui/framework/GCUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

int GCUtil::CalProportion(int amount, int max, int fullSize) {
  return CalProportion(static_cast<float>(amount), static_cast<float>(max), fullSize);
}

int GCUtil::CalProportion(float amount, float max, int fullSize) {
  if (amount == 0 || std::isnan(amount) || std::isnan(max)) return 0;
  if (max == 0) return amount > 0 ? fullSize : 0;
  // With a full size of 200, 50 of 80 gives 125, while 100 of 80 gives 250 and is capped at 200.
  const float share = std::min(static_cast<float>(fullSize), static_cast<float>(fullSize) * (amount / max));
  // Kept in the integers' range (a negative share of a huge amount).
  return static_cast<int>(std::max(share, static_cast<float>(std::numeric_limits<int>::min())));
}
