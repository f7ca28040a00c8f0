#pragma once
// The platform entry that starts the sign-in chain, executed by the login
// panel's touch: sets the SDK's locale to Korean and enters the publisher's hub.
// Its answer leads to UserInfo (entered), to the SDK's sign-in screen (an auth
// crash), to quitting (maintenance), or back to the login panel with a message.

#include <string>

#include "account/GDPClassType.h"

class GDP_EnterHub : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
