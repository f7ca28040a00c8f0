#pragma once
// Content utilities shared by windows.

class GCUtil {
 public:
  // The share of `fullSize` that `amount` is of `max`, truncated and at most
  // `fullSize`; 0 for a zero amount, `fullSize` for a positive amount of a zero
  // maximum (0 for a negative one).
  static int CalProportion(int amount, int max, int fullSize);
  static int CalProportion(float amount, float max, int fullSize);
};
