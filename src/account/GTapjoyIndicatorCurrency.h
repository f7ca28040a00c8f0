#pragma once
// The analytics category of an area; no event is built with it.

class GTapjoyIndicatorCurrency {
 public:
  GTapjoyIndicatorCurrency() = delete;
  static constexpr const char* Category = "Currency";
};
