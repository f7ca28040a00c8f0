#pragma once
// The publisher's notice, shown after the game server accepted the login (and
// from the top bar). Closing it while the Login mode is current starts the game.

#include <string>

#include "account/GDPClassType.h"

class GDP_Notice : public GDPClassType, public IDPOnCloseListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnClose(const DPCloseResult& result) override;
};
