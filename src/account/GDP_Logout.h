#pragma once
// Signs the account out (the game-information window's logout). Success, or an
// auth crash, ends the game session (GAME_EXIT); another failure shows the
// outcome and the game goes on.

#include <string>

#include "account/GDPClassType.h"

class GDP_Logout : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
