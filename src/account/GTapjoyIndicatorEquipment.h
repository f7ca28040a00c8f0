#pragma once
// The analytics category of an area; no event is built with it.

class GTapjoyIndicatorEquipment {
 public:
  GTapjoyIndicatorEquipment() = delete;
  static constexpr const char* Category = "Equipment";
};
