#pragma once
// The analytics category of an area; no event is built with it.

class GTapjoyIndicatorBatele {
 public:
  GTapjoyIndicatorBatele() = delete;
  static constexpr const char* Category = "Battel";
};
