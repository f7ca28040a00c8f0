#pragma once
// The analytics event of the open field's first start in an engine run, with
// the avatar's blessing and content buffs.

#include <cstdint>
#include <string>
#include <vector>

class GTapjoyIndicatorStartOpen {
 public:
  GTapjoyIndicatorStartOpen() = delete;
  static constexpr int STR_MAX = 16;
  static constexpr const char* EMPTY = "NULL;";
  static constexpr const char* SEMICOLUMN = ";";

  // The number of these events sent in this engine run (0 at its start).
  static int32_t& m_Index();
  static void Indicate();
  // 16 fields: `charInfo`, then the aura ids in order, "NULL;" for the rest.
  static std::string CreateAuraString(const std::string& charInfo, const std::vector<int32_t>& auras);
};
