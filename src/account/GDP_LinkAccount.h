#pragma once
// Ties the guest account to an outside account through the SDK's sign-in
// screen (executed only for the guest login type). Success returns to the login
// screen after an alert, so that the player signs in with the linked account; a
// failure shows the SDK's error text; choosing the guest login again does
// nothing.

#include <string>

#include "account/GDPClassType.h"

class GDP_LinkAccount : public GDPClassType, public IDPListener {
 public:
  std::string msg;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
