#pragma once
// The analytics event of a party invitation sent ("요청") or accepted ("수락").

#include <string>

class GTapjoyIndicatorParty {
 public:
  GTapjoyIndicatorParty() = delete;
  static void Indicate(const std::string& state);
};
