#pragma once
// The analytics event of the character lobby: every character of the account.

#include <vector>

struct PlayerDispData;

class GTapjoyIndicatorLogin {
 public:
  GTapjoyIndicatorLogin() = delete;
  static void CharacterLobby(const std::vector<PlayerDispData>& characters);
};
