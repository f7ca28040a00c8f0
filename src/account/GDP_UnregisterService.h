#pragma once
// Withdraws the account (the withdrawal window's confirmation). Success, or an
// auth crash, closes the windows and returns to the login screen; another
// failure shows the outcome and the game goes on.

#include <string>

#include "account/GDPClassType.h"

class GDP_UnregisterService : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
