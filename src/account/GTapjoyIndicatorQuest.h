#pragma once
// The analytics event of a quest accepted ("수락") or rewarded ("완료"); an
// answer with a non-zero result code sends nothing.

#include <cstdint>
#include <string>

class GTapjoyIndicatorQuest {
 public:
  GTapjoyIndicatorQuest() = delete;
  static void Indicate(int32_t questID, const std::string& state, int32_t resCode);
};
